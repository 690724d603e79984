#pragma once
// The URL wizard (frmURL): an address composed from its parts as the user types.

#include "platform/FormTable.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvane {

class UrlWizard : public QDialog {
    Q_OBJECT
public:
    explicit UrlWizard(QWidget *parent = nullptr);

    QComboBox *cboResource() const { return cbo_[0]; }
    QComboBox *cboServer() const { return cbo_[1]; }
    QComboBox *cboPort() const { return cbo_[2]; }
    QComboBox *cboDirectory() const { return cbo_[3]; }
    QComboBox *cboFile() const { return cbo_[4]; }
    QComboBox *cboTarget() const { return cbo_[5]; }
    QLineEdit *txtURL() const { return txtURL_; }
    QLabel *lblURL(int index) const { return lbl_[index]; }

    void accept() override;
    void reject() override;

private:
    void ComposeUrl();
    void AdjustUrlFields();

    Form form_;
    std::array<QComboBox *, 6> cbo_{};
    std::array<QLabel *, 6> lbl_{};
    QLineEdit *txtURL_;
};

// Shows the wizard modally: the address at Ok, or "" after Cancel or the close box.
QString RunUrlWizard();
// UrlWizardAccepted and UrlWizardResult of the wizard's last closing.
bool UrlWizardAccepted();
QString UrlWizardResult();

} // namespace tarvane
