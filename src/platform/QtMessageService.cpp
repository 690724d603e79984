#include "platform/QtMessageService.h"

#include "platform/CommonDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tarvane {

QWidget *QtMessageService::MessageParent() {
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return DialogParent();
}

void QtMessageService::FollowStayOnTop(QWidget *box) {
    QWidget *parent = box->parentWidget();
    if (parent && parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

int QtMessageService::TitleWidth(const QString &title, const QWidget *box) {
    // Qt has no title bar of its own here; the MDI title bar's font is the nearest thing to
    // the window manager's, and falls back to the application's font.
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    // Room for the window menu icon and the minimise, maximise and close buttons, which
    // scale with the title bar's height, and for the frame's edges.
    const int buttons = 4 * (metrics.height() + 12) + 16;
    int width = metrics.horizontalAdvance(title) + buttons;
    const QScreen *screen = box ? box->screen() : QGuiApplication::primaryScreen();
    if (screen)
        width = std::min(width, screen->availableGeometry().width());
    return width;
}

QMessageBox::Icon QtMessageService::QtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QList<QMessageBox::StandardButton> QtMessageService::QtButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return {QMessageBox::Ok};
    case MsgButtons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case MsgButtons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case MsgButtons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MsgButtons::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    }
    return {QMessageBox::Ok};
}

MsgAnswer QtMessageService::AnswerFor(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    case QMessageBox::Abort:
        return MsgAnswer::Abort;
    case QMessageBox::Ignore:
        return MsgAnswer::Ignore;
    default:
        return MsgAnswer::Cancel;
    }
}

std::unique_ptr<QMessageBox> QtMessageService::BuildMessageBox(const QString &text,
                                                               MsgButtons buttons, MsgIcon icon,
                                                               const QString &title,
                                                               QWidget *parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QtIcon(icon));
    const auto set = QtButtons(buttons);
    for (QMessageBox::StandardButton b : set)
        box->addButton(b);
    box->setDefaultButton(set.first());
    if (set.contains(QMessageBox::Cancel))
        box->setEscapeButton(QMessageBox::Cancel);
    else if (set.size() == 1)
        box->setEscapeButton(set.first());
    FollowStayOnTop(box.get());
    // The box sizes itself to its text when shown; a text label at least as wide as the
    // title keeps a short message from cutting its title off.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(TitleWidth(title, box.get()));
    return box;
}

std::unique_ptr<QInputDialog> QtMessageService::BuildInputDialog(const QString &prompt,
                                                                 const QString &title,
                                                                 const QString &defaultText,
                                                                 QWidget *parent) {
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    FollowStayOnTop(dialog.get());
    // The dialog's layout fixes its size from its contents, so widen the prompt.
    if (auto *label = dialog->findChild<QLabel *>())
        label->setMinimumWidth(TitleWidth(title, dialog.get()));
    return dialog;
}

MsgAnswer QtMessageService::MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                                   const QString &title) {
    auto box = BuildMessageBox(text, buttons, icon, title, MessageParent());
    box->exec();
    return AnswerFor(box->standardButton(box->clickedButton()));
}

std::optional<QString> QtMessageService::InputBox(const QString &prompt, const QString &title,
                                                  const QString &defaultText) {
    auto dialog = BuildInputDialog(prompt, title, defaultText, MessageParent());
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

} // namespace tarvane
