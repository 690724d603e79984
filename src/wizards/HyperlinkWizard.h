#pragma once
// The remote hyperlink wizard (frmHyperlink): the selection becomes the text of a link to
// an address, with a target frame, an image and bold face in the panel "More >>" shows.

#include "core/LinkHtml.h"
#include "platform/FormTable.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace tarvane {

class HyperlinkWizard : public QDialog {
    Q_OBJECT
public:
    // text: the document's selected text, the link's text at start.
    explicit HyperlinkWizard(const QString &text, QWidget *parent = nullptr);

    HyperlinkOptions options() const;
    // Whether the options panel is shown (the button reads "<< Less").
    bool optionsShown() const;
    // "More >>" / "<< Less".
    void ToggleOptions();
    // After Ok: remembers the addresses and the panel's state, then replaces the selection.
    void apply() const;

private:
    void showOptions(bool shown);

    Form form_;
    QGroupBox *fraOptions_;
    QPushButton *cmdMore_;
    QComboBox *cboLink_;
    QComboBox *cboImage_;
};

// Shows the wizard modally and puts the link in place of the selection on Ok.
void RunHyperlinkWizard();

} // namespace tarvane
