#pragma once
// File associations for tests: records every file asked about and answers from a queue the
// test fills (an application is associated when it is empty).
//
//     ScriptedAssociations associations;
//     ScopedFileAssociations use(associations);
//     associations.answers.enqueue(false); // nothing opens this file's type

#include "explorer/FileAssociations.h"

#include <QQueue>
#include <QStringList>

namespace tarvane {

class ScriptedAssociations : public FileAssociations {
public:
    bool HasApplicationFor(const QString &path) override {
        asked.append(path);
        return answers.isEmpty() ? true : answers.dequeue();
    }

    QStringList asked;
    QQueue<bool> answers;
};

} // namespace tarvane
