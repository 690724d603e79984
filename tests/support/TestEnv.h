#pragma once
// Every test run keeps its settings in a folder of its own, never in the user's.

#include <QTemporaryDir>
#include <QtGlobal>

namespace tarvane::test {

// Points TARVANE_CONFIG_DIR at a fresh temporary folder for the whole run.
inline QTemporaryDir &PrivateConfigDir() {
    static QTemporaryDir dir;
    return dir;
}

inline void UsePrivateConfig() {
    qputenv("TARVANE_CONFIG_DIR", PrivateConfigDir().path().toUtf8());
}

} // namespace tarvane::test
