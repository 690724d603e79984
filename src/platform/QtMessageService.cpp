#include "platform/QtMessageService.h"

#include "platform/CommonDialog.h"

#include <QInputDialog>
#include <QPushButton>

namespace tarvane {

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
    return dialog;
}

MsgAnswer QtMessageService::MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                                   const QString &title) {
    auto box = BuildMessageBox(text, buttons, icon, title, DialogParent());
    box->exec();
    return AnswerFor(box->standardButton(box->clickedButton()));
}

std::optional<QString> QtMessageService::InputBox(const QString &prompt, const QString &title,
                                                  const QString &defaultText) {
    auto dialog = BuildInputDialog(prompt, title, defaultText, DialogParent());
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

} // namespace tarvane
