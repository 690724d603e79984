#include "platform/WarningDialog.h"

#include "core/SettingsStore.h"
#include "platform/CommonHelpers.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tarvane {

namespace {

// The dialog's inner size in twips, as the design gives it.
const QSize kDialogTwips(4050, 2520);

// The design's rectangles. The check box has only its place: it takes its caption's size.
// The hidden label keeps the key the check box switches off and has no place.
const FormTable kWarningForm = {
    {FormKind::Label, "picWarning", {}, InTwips(105, 210, 480, 480)},
    {FormKind::Label, "lblWarning", {}, InTwips(735, 210, 3165, 1380)},
    {FormKind::Label, "lblSettingName", {}, InOrder()},
    {FormKind::CheckBox, "chkDisable", "Disable this prompt", InTwips(315, 1680, 0, 0)},
    {FormKind::CommandButton, "cmdOk", "&Ok", InTwips(1365, 2100, 1170, 330)},
};

// The design rectangle of the row named name, in pixels.
QRect DesignRect(const QString &name) {
    for (const FormRow &row : kWarningForm) {
        if (row.name == name)
            return TwipsRect(row.place.a[0], row.place.a[1], row.place.a[2], row.place.a[3]);
    }
    return {};
}

} // namespace

WarningDialog::WarningDialog(QWidget *parent) : QDialog(parent, kDialogFlags) {
    setObjectName(QStringLiteral("frmWarning"));
    setWindowTitle(QStringLiteral("Warning Message"));
    form_.build(this, kWarningForm);

    QLabel *picture = iconLabel();
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(picture->size()));
    QLabel *message = messageLabel();
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form_.get<QLabel>("lblSettingName")->hide();
    okButton()->setDefault(true);
    okButton()->setAutoDefault(true);
    connect(okButton(), &QPushButton::clicked, this, &WarningDialog::onOk);
    fitToText();
}

QLabel *WarningDialog::iconLabel() const {
    return form_.get<QLabel>("picWarning");
}

QLabel *WarningDialog::messageLabel() const {
    return form_.get<QLabel>("lblWarning");
}

QCheckBox *WarningDialog::disableBox() const {
    return form_.get<QCheckBox>("chkDisable");
}

QPushButton *WarningDialog::okButton() const {
    return form_.get<QPushButton>("cmdOk");
}

// Grows the message, the rows below it and the dialog where the fonts need more room than
// the design gives: the message to its text's height, the check box and the button to their
// captions' sizes.
void WarningDialog::fitToText() {
    QLabel *message = messageLabel();
    const QRect design = DesignRect(QStringLiteral("lblWarning"));
    const int messageHeight = std::max(design.height(), message->heightForWidth(design.width()));
    const int extra = messageHeight - design.height();
    message->setGeometry(design.x(), design.y(), design.width(), messageHeight);

    for (QWidget *below :
         {static_cast<QWidget *>(disableBox()), static_cast<QWidget *>(okButton())}) {
        const QRect rect = DesignRect(below->objectName());
        below->setGeometry(
            QRect(rect.topLeft() + QPoint(0, extra), rect.size().expandedTo(below->sizeHint())));
    }

    const QSize designSize = TwipsSize(kDialogTwips.width(), kDialogTwips.height());
    const int margin = std::max(1, TwipsToPixels(105));
    const int width = std::max({designSize.width(), disableBox()->geometry().right() + margin,
                                okButton()->geometry().right() + margin});
    const int height =
        std::max(designSize.height() + extra, okButton()->geometry().bottom() + margin);
    setFixedSize(width, height);
}

void WarningDialog::setWarning(const QString &message, const QString &title, const QString &key) {
    setWindowTitle(title);
    messageLabel()->setText(message);
    form_.get<QLabel>("lblSettingName")->setText(key);
    fitToText();
}

QString WarningDialog::settingName() const {
    return form_.get<QLabel>("lblSettingName")->text();
}

void WarningDialog::showEvent(QShowEvent *event) {
    CenterOnMainWindow(this);
    QDialog::showEvent(event);
}

void WarningDialog::onOk() {
    if (disableBox()->isChecked())
        WriteSetting(QStringLiteral("Warnings"), settingName(), QStringLiteral("False"));
    accept();
}

} // namespace tarvane
