#pragma once
// frmWarning: a warning with a "Disable this prompt" check box. Ok with the box ticked
// switches the warning off for good ("Warnings"/key = "False"); closing the dialog by its
// frame leaves the setting alone. Shown by ShowWarning (platform/CommonHelpers.h).

#include "platform/FormTable.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tarvane {

class WarningDialog : public QDialog {
    Q_OBJECT
public:
    explicit WarningDialog(QWidget *parent = nullptr);

    // Caption, message and the "Warnings" key the check box switches off.
    void setWarning(const QString &message, const QString &title, const QString &key);
    QString settingName() const;

    QLabel *iconLabel() const;
    QLabel *messageLabel() const;
    QCheckBox *disableBox() const;
    QPushButton *okButton() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitToText();
    void onOk();

    Form form_;
};

} // namespace tarvane
