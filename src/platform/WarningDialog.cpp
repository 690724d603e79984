#include "platform/WarningDialog.h"

#include "platform/CommonHelpers.h"
#include "platform/Twips.h"
#include "core/SettingsStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tarvane {

namespace {
// Design geometry in twips: the inner size of the dialog and its controls.
const QSize kDialogTwips(4050, 2520);
const QRect kIconTwips(105, 210, 480, 480);
const QRect kMessageTwips(735, 210, 3165, 1380);
const QPoint kDisableTwips(315, 1680);
const QRect kOkTwips(1365, 2100, 1170, 330);
} // namespace

WarningDialog::WarningDialog(QWidget *parent)
    : QDialog(parent, kDialogFlags) {
    setObjectName(QStringLiteral("frmWarning"));
    setWindowTitle(QStringLiteral("Warning Message"));
    buildControls();
    fitToText();
}

void WarningDialog::buildControls() {
    picWarning_ = new QLabel(this);
    picWarning_->setObjectName(QStringLiteral("picWarning"));
    const QRect iconRect =
        TwipsRect(kIconTwips.x(), kIconTwips.y(), kIconTwips.width(), kIconTwips.height());
    picWarning_->setGeometry(iconRect);
    picWarning_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picWarning_->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconRect.size()));

    lblWarning_ = new QLabel(this);
    lblWarning_->setObjectName(QStringLiteral("lblWarning"));
    lblWarning_->setWordWrap(true);
    lblWarning_->setTextFormat(Qt::PlainText);
    lblWarning_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblSettingName_ = new QLabel(this);
    lblSettingName_->setObjectName(QStringLiteral("lblSettingName"));
    lblSettingName_->hide();

    chkDisable_ = new QCheckBox(QStringLiteral("Disable this prompt"), this);
    chkDisable_->setObjectName(QStringLiteral("chkDisable"));

    cmdOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setDefault(true);
    cmdOk_->setAutoDefault(true);
    connect(cmdOk_, &QPushButton::clicked, this, &WarningDialog::onOk);
}

// Places the controls at their design geometry and grows the message, the rows below it
// and the dialog where the fonts need more room than the design gives.
void WarningDialog::fitToText() {
    const QRect design = TwipsRect(kMessageTwips.x(), kMessageTwips.y(), kMessageTwips.width(),
                                   kMessageTwips.height());
    const int messageHeight =
        std::max(design.height(), lblWarning_->heightForWidth(design.width()));
    const int extra = messageHeight - design.height();
    lblWarning_->setGeometry(design.x(), design.y(), design.width(), messageHeight);

    const QPoint disableAt = TwipsPoint(kDisableTwips.x(), kDisableTwips.y()) + QPoint(0, extra);
    chkDisable_->setGeometry(QRect(disableAt, chkDisable_->sizeHint()));

    const QRect okDesign =
        TwipsRect(kOkTwips.x(), kOkTwips.y(), kOkTwips.width(), kOkTwips.height());
    const QSize okSize = okDesign.size().expandedTo(cmdOk_->sizeHint());
    cmdOk_->setGeometry(QRect(okDesign.topLeft() + QPoint(0, extra), okSize));

    const QSize designSize = TwipsSize(kDialogTwips.width(), kDialogTwips.height());
    const int margin = std::max(1, TwipsToPixels(105));
    const int width = std::max({designSize.width(), chkDisable_->geometry().right() + margin,
                                cmdOk_->geometry().right() + margin});
    const int height = std::max(designSize.height() + extra, cmdOk_->geometry().bottom() + margin);
    setFixedSize(width, height);
}

void WarningDialog::setWarning(const QString &message, const QString &title, const QString &key) {
    setWindowTitle(title);
    lblWarning_->setText(message);
    lblSettingName_->setText(key);
    fitToText();
}

QString WarningDialog::settingName() const {
    return lblSettingName_->text();
}

void WarningDialog::showEvent(QShowEvent *event) {
    CenterOnMainWindow(this);
    QDialog::showEvent(event);
}

void WarningDialog::onOk() {
    if (chkDisable_->isChecked())
        WriteSetting(QStringLiteral("Warnings"), settingName(), QStringLiteral("False"));
    accept();
}

} // namespace tarvane
