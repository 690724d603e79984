#pragma once
// The target wizard (frmTarget) and the local hyperlink wizard (frmLocal): one name, from a
// list both share, makes the selection a named target or a link to one in the same page.
// The two differ only in their caption, list, help topic and anchor.

#include "platform/FormTable.h"

#include <QDialog>

class QComboBox;

namespace tarvane {

enum class AnchorKind {
    Target, // "<a name=\"NAME\">" around the selection
    Local,  // "<a href=\"#NAME\">" around the selection
};

class TargetWizard : public QDialog {
    Q_OBJECT
public:
    explicit TargetWizard(AnchorKind kind, QWidget *parent = nullptr);

    QString name() const;
    // After Ok: a named anchor replaces the selection and the name is remembered; without a
    // name the selection is wrapped in an anchor with an empty name.
    void apply() const;

private:
    Form form_;
    AnchorKind kind_;
    QComboBox *names_;
};

// Shows the wizard of that kind modally and writes the anchor on Ok.
void RunTargetWizard();
void RunLocalWizard();

} // namespace tarvane
