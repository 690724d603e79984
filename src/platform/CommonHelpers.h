#pragma once
// Helpers every window of the editor shares: the main frame, centring dialogs over it,
// opening a help topic and the warning that the user can switch off for good.

#include <QString>
#include <Qt>
#include <functional>

class QComboBox;
class QPushButton;
class QWidget;

namespace tarvane {

// The frame of the editor's dialogs: fixed size, a title bar, a system menu and a close box.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

class WarningDialog;

// The main frame. Setting it also makes it the parent of the message boxes and common
// dialogs (SetDialogParent).
void SetMainWindow(QWidget *mainWindow);
QWidget *MainWindow();

// Moves a dialog so that its centre lies over the centre of the main frame:
//   left = frame left + frame width / 2 - dialog width / 2 (top likewise),
// with the main frame's outer geometry and the dialog's inner size. Call it once the
// dialog has its size. Does nothing while there is no main frame.
void CenterOnMainWindow(QWidget *dialog);

// A push button of a dialog with its caption and object name; Enter never makes it the
// dialog's default.
QPushButton *DialogButton(const QString &caption, const QString &objectName, QWidget *parent);

// Makes an editable list complete what the user types from its items, whatever their case,
// without ever changing a letter typed: "NE" shows "NEws:" with "ws:" selected, and neither
// Enter nor leaving the field puts the item's own spelling ("news:") in its place. Qt's
// own completer would, since it matches without regard to case.
void CompleteAsTyped(QComboBox *combo);

// Opens the help window at the topic indexed under keyword.
void ShowHelpTopic(const QString &keyword);

// Whether a drive's folder can be listed; while it cannot, says "<drive> is not accessable"
// (Retry/Cancel, under title) until it can (true) or the user cancels (false).
bool AskUntilDriveOpens(const QString &mount, const QString &title);

// Shows a warning the user can switch off: nothing when "Warnings"/key is "False",
// otherwise the warning dialog, modally, with title as caption and message as text.
void ShowWarning(const QString &message, const QString &title, const QString &key);

// Runs the warning dialog for ShowWarning. The default runs it modally (exec()). Tests
// install their own runner to answer the real dialog: tick its check box, press Ok or
// close it. Returns the runner that was in place; an empty function restores the default.
using WarningDialogRunner = std::function<void(WarningDialog &)>;
WarningDialogRunner SetWarningDialogRunner(WarningDialogRunner runner);

} // namespace tarvane
