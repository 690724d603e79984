/*
 * Chooses who runs modal dialogs: the installed runner, or a Qt one built on first use; only a
 * pointer is kept, so an installed runner must outlive its use.
 */
#include "platform/ModalDialogRunner.h"

#include <QDialog>

namespace tarvane {

namespace {
ModalDialogRunner *installedRunner = nullptr;
}

int QtModalDialogRunner::Run(QDialog &dialog) {
    return dialog.exec();
}

ModalDialogRunner &ModalDialogs() {
    if (installedRunner)
        return *installedRunner;
    static QtModalDialogRunner qtRunner;
    return qtRunner;
}

void SetModalDialogRunner(ModalDialogRunner *runner) {
    installedRunner = runner;
}

ModalDialogRunner *InstalledModalDialogRunner() {
    return installedRunner;
}

} // namespace tarvane
