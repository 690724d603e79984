#pragma once
// The inline image wizard (frmImage): an image element from an address, alternate text and,
// in two option groups shown by "More >>", its size, map, border, alignment, spacing and
// low-resolution image, put in front of the selection.

#include "core/ImageHtml.h"
#include "platform/FormTable.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace tarvane {

class ImageWizard : public QDialog {
    Q_OBJECT
public:
    explicit ImageWizard(QWidget *parent = nullptr);

    ImageTagOptions options() const;
    // Whether the option groups are shown (the button reads "<< Less").
    bool optionsShown() const;
    // "More >>" / "<< Less".
    void ToggleOptions();
    // "&Browse...": the reference of a chosen file and, for a GIF, its size.
    void BrowseImage();
    // After Ok: remembers the addresses and the groups' state, then inserts the tag.
    void apply() const;

private:
    void showOptions(bool shown);

    Form form_;
    QGroupBox *fraImage_;
    QGroupBox *fraDisplay_;
    QPushButton *cmdMore_;
    QComboBox *cboImage_;
    QComboBox *cboLowRes_;
};

// Shows the wizard modally and inserts the image tag before the selection on Ok.
void RunImageWizard();

} // namespace tarvane
