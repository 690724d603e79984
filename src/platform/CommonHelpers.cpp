#include "platform/CommonHelpers.h"

#include "core/SettingsStore.h"
#include "platform/CommonDialog.h"
#include "platform/ModalDialogRunner.h"
#include "platform/WarningDialog.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace tarvane {

namespace {

QPointer<QWidget> &MainWindowSlot() {
    static QPointer<QWidget> mainWindow;
    return mainWindow;
}

WarningDialogRunner &RunnerSlot() {
    static WarningDialogRunner runner;
    return runner;
}

} // namespace

void SetMainWindow(QWidget *mainWindow) {
    MainWindowSlot() = mainWindow;
    SetDialogParent(mainWindow);
}

QWidget *MainWindow() {
    return MainWindowSlot().data();
}

QPushButton *DialogButton(const QString &caption, const QString &objectName, QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

void CenterOnMainWindow(QWidget *dialog) {
    const QWidget *main = MainWindow();
    if (!dialog || !main || dialog == main)
        return;
    const QRect frame = main->frameGeometry();
    dialog->move(frame.left() + frame.width() / 2 - dialog->width() / 2,
                 frame.top() + frame.height() / 2 - dialog->height() / 2);
}

void ShowHelpTopic(const QString &keyword) {
    Dialogs().ShowHelp(HelpCommand::Keyword, keyword);
}

void ShowWarning(const QString &message, const QString &title, const QString &key) {
    if (!ReadBool(QStringLiteral("Warnings"), key, true))
        return;
    WarningDialog dialog(DialogParent());
    dialog.setWarning(message, title, key);
    if (RunnerSlot())
        RunnerSlot()(dialog);
    else
        ModalDialogs().Run(dialog);
}

WarningDialogRunner SetWarningDialogRunner(WarningDialogRunner runner) {
    return std::exchange(RunnerSlot(), std::move(runner));
}

} // namespace tarvane
