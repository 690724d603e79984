#pragma once
// The page wizard (frmDocument): title, meta lines, a colour scheme and the signature make a
// page, opened as a new document or wrapped around the active one.

#include "core/PageHtml.h"
#include "platform/FormTable.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace tarvane {

class PageWizard : public QDialog {
    Q_OBJECT
public:
    explicit PageWizard(QWidget *parent = nullptr);

    // The fields as the page generator takes them; the signature block is made now.
    PageOptions options() const;
    const PageScheme &scheme() const { return scheme_; }
    // One entry's "Color..." button: the colour code dialog, then "Custom".
    void PickSchemeColor(SchemeEntry entry);
    // Preview (true) shows the page; Ok (false) closes the wizard, which then builds it.
    void GeneratePage(bool preview);
    // After Ok: a new document with the page, or the active document wrapped in it.
    void apply() const;

private:
    void showScheme();

    Form form_;
    PageScheme scheme_;
    QLabel *lblBackground_;
    std::array<QLabel *, kSchemeEntries> samples_{}; // [0] unused: the background is the area
    std::array<QLabel *, kSchemeEntries> values_{};
    QComboBox *cboStyles_;
    QRadioButton *optSigNo_;
    QCheckBox *chkNew_;
};

// Shows the wizard modally and builds the page on Ok.
void RunPageWizard();

} // namespace tarvane
