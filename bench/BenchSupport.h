#pragma once
// What every benchmark program of the editor shares: reading the process's memory
// figures and running the benchmarks offscreen with a settings file of their own.

#include "core/SettingsStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace tarvane::bench {

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
inline long StatusKb(const char *key) {
    FILE *file = std::fopen("/proc/self/status", "r");
    char line[256];
    long value = -1;
    while (file && std::fgets(line, sizeof line, file))
        if (!std::strncmp(line, key, std::strlen(key)))
            value = std::atol(line + std::strlen(key) + 1);
    if (file)
        std::fclose(file);
    return value;
}

// Runs the benchmarks named on the command line in an offscreen application whose
// settings live in a temporary folder; `prepare` runs before any timing.
inline int RunOffscreenBenchmarks(int argc, char **argv,
                                  const std::function<void()> &prepare = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("TARVANE_CONFIG_DIR", config.path().toUtf8());
    SetSettingsFile(config.filePath(QStringLiteral("settings.ini")));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tarvane::bench
