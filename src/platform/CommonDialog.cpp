/*
 * Chooses the dialog service, the installed one or else QtDialogs(), and remembers a parent
 * widget. The parent is held weakly, so DialogParent() returns null once that widget is destroyed.
 */
#include "platform/CommonDialog.h"

#include "platform/QtCommonDialog.h"

#include <QPointer>
#include <QWidget>

namespace tarvane {

namespace {
CommonDialog *installedDialogs = nullptr;

QPointer<QWidget> &ParentSlot() {
    static QPointer<QWidget> parent;
    return parent;
}
} // namespace

CommonDialog &Dialogs() {
    return installedDialogs ? *installedDialogs : QtDialogs();
}

void SetCommonDialog(CommonDialog *dialogs) {
    installedDialogs = dialogs;
}

CommonDialog *InstalledCommonDialog() {
    return installedDialogs;
}

void SetDialogParent(QWidget *parent) {
    ParentSlot() = parent;
}

QWidget *DialogParent() {
    return ParentSlot().data();
}

} // namespace tarvane
