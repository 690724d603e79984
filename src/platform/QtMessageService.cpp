#include "platform/QtMessageService.h"

#include "platform/CommonDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>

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

QString QtMessageService::BreakLongRuns(const QString &text, const QFontMetrics &metrics,
                                        int width) {
    // Zero width space: invisible, but a place where a line may break.
    constexpr QChar kBreak(0x200B);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        lines.setPosition(start);
        qsizetype end = lines.toNextBoundary();
        if (end < 0)
            end = text.size();
        // A run ends in the blanks or line end after it, which the wrapping lets hang.
        const QString run = text.mid(start, end - start);
        qsizetype visible = run.size();
        while (visible > 0 && run.at(visible - 1).isSpace())
            --visible;
        if (metrics.horizontalAdvance(run.left(visible)) <= width) {
            result += run;
        } else {
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, run);
            qsizetype from = 0;
            for (qsizetype to = letters.toNextBoundary(); to > 0 && to <= visible;
                 to = letters.toNextBoundary()) {
                result += QStringView(run).sliced(from, to - from);
                if (to < visible)
                    result += kBreak;
                from = to;
            }
            result += QStringView(run).sliced(from);
        }
        start = end;
    }
    return result;
}

int QtMessageService::LongestLineWidth(const QFontMetrics &metrics, const QWidget *box) {
    const QScreen *screen = box ? box->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    return std::min(metrics.averageCharWidth() * kLongestLineChars, screenWidth / 2);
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
    box->setTextFormat(Qt::PlainText);
    // The box wraps a text too wide for a line, but finds no place to break a long path
    // or name: then it would wrap every word anywhere, and let the box grow to most of
    // the screen. Such runs get places to break of their own, the rest stays as it is.
    const QFontMetrics metrics(box->font());
    box->setText(BreakLongRuns(text, metrics, LongestLineWidth(metrics, box.get())));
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
    // The box sizes itself to its text when shown, at least as wide as its contents' least
    // width: buttons that wide keep a short message from cutting its title off, while the
    // text label wraps as it must. (A least width on the label itself would stop that.)
    if (auto *buttonBox = box->findChild<QDialogButtonBox *>()) {
        const QMargins margins = box->layout() ? box->layout()->contentsMargins() : QMargins();
        buttonBox->setMinimumWidth(TitleWidth(title, box.get()) - margins.left() - margins.right());
    }
    return box;
}

std::unique_ptr<QInputDialog> QtMessageService::BuildInputDialog(const QString &prompt,
                                                                 const QString &title,
                                                                 const QString &defaultText,
                                                                 QWidget *parent) {
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(title);
    const QFontMetrics metrics(dialog->font());
    dialog->setLabelText(BreakLongRuns(prompt, metrics, LongestLineWidth(metrics, dialog.get())));
    dialog->setTextValue(defaultText);
    FollowStayOnTop(dialog.get());
    // The dialog takes a fixed size from its contents, like the message boxes (so window
    // managers offer no maximising): the prompt wraps, and the text field is as wide as the
    // title needs. The dialog builds its layout when first asked for its size.
    dialog->sizeHint();
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (auto *label = dialog->findChild<QLabel *>())
        label->setWordWrap(true);
    if (auto *edit = dialog->findChild<QLineEdit *>()) {
        const QMargins margins =
            dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
        edit->setMinimumWidth(TitleWidth(title, dialog.get()) - margins.left() - margins.right());
    }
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
