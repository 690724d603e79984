/*
 * Holds the main frame and the warning runner in function-local statics and builds the shared
 * helpers on them. Setting the frame also sets the dialog parent that ShowWarning gives its
 * dialog, while centring reads the frame itself. Warnings pass through the settings first, then
 * through the installed runner or the modal one.
 */
#include "platform/CommonHelpers.h"

#include "core/PanePaths.h"
#include "core/SettingsStore.h"
#include "platform/CommonDialog.h"
#include "platform/MessageService.h"
#include "platform/ModalDialogRunner.h"
#include "platform/WarningDialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <utility>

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

// Inline completion that keeps the typed letters: after a typed character, with the caret
// at the end, the rest of the first item that begins with the text (in any case) is put
// after it, selected, so that typing on replaces it. Deleting never completes.
class AsTypedCompletion : public QObject {
public:
    explicit AsTypedCompletion(QComboBox *combo) : QObject(combo), combo_(combo) {
        combo->setCompleter(nullptr);
        combo->lineEdit()->installEventFilter(this);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, &AsTypedCompletion::Complete);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            // The filter sees the key before the line edit does, so the flag is ready when
            // textEdited arrives. Backspace and the arrow keys bring no printable character and
            // leave it false.
            typing_ = !text.isEmpty() && text.front().isPrint();
        }
        return false;
    }

private:
    void Complete(const QString &typed) {
        // The flag is used up here, so a later edit without a key press, such as a paste from the
        // menu, does not complete.
        const bool typing = std::exchange(typing_, false);
        QLineEdit *edit = combo_->lineEdit();
        if (!typing || typed.isEmpty() || edit->hasSelectedText() ||
            edit->cursorPosition() != typed.size())
            return;
        for (int i = 0; i < combo_->count(); ++i) {
            const QString item = combo_->itemText(i);
            // An item no longer than the typed text has nothing to add, so an exact match is
            // passed over and the search goes on.
            if (item.size() <= typed.size() || !item.startsWith(typed, Qt::CaseInsensitive))
                continue;
            // With "ht" typed and an item "HTTP:", shown is "htTP:"; the selection starts at 5
            // with length 2 - 5 = -3, which leaves the caret at 2. setText does not emit
            // textEdited, so Complete is not entered again.
            const QString shown = typed + item.sliced(typed.size());
            edit->setText(shown);
            // Selected from the end back to the caret after the typed letters.
            edit->setSelection(int(shown.size()), int(typed.size() - shown.size()));
            return;
        }
    }

    QComboBox *combo_;
    bool typing_ = false;
};

} // namespace

void CompleteAsTyped(QComboBox *combo) {
    // The combo box owns the new object and deletes it along with itself.
    if (combo && combo->isEditable())
        new AsTypedCompletion(combo);
}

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
    // A frame at left 100 and 800 wide with a dialog 300 wide gives 100 + 400 - 150 = 350.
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
    // The old runner is handed back so that the caller can reinstall it afterwards.
    return std::exchange(RunnerSlot(), std::move(runner));
}

bool AskUntilDriveOpens(const QString &mount, const QString &title) {
    for (;;) {
        // Built anew on each turn, because QFileInfo caches what it reads and a reused one could
        // repeat the old answer after Retry. Listing a folder needs read permission and reaching
        // its entries needs execute permission, hence both checks.
        const QFileInfo folder(mount);
        if (folder.isDir() && folder.isReadable() && folder.isExecutable())
            return true;
        // "accessable" is the message's own spelling.
        const MsgAnswer answer =
            Messages().MsgBox(PaneFilePath(mount, QString()) + QStringLiteral(" is not accessable"),
                              MsgButtons::RetryCancel, MsgIcon::Critical, title);
        if (answer != MsgAnswer::Retry)
            return false;
    }
}

} // namespace tarvane
