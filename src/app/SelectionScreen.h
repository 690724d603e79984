#pragma once
// frmNew: the selection screen that greets the user at start-up with three ways to begin,
// a new document, an existing document or a project, and "Don't show this screen again.".

#include "platform/FormTable.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace tarvane {

class SelectionScreen : public QDialog {
    Q_OBJECT
public:
    enum class Choice { NewDocument, OpenDocument, OpenProject };
    explicit SelectionScreen(QWidget *parent = nullptr);

    Choice choice() const;
    QRadioButton *option(Choice choice) const;
    QCheckBox *disableBox() const;
    QPushButton *button(const QString &name) const;

    // "&Ok": stores "Options"/"Selection" ("False" with the box ticked), then closes.
    void accept() override;

private:

    Form form_;
};

// Shows the selection screen modally and does what it was asked: Ok stores whether it is
// shown at the next start and opens the choice; Cancel leaves the empty main frame.
void RunSelectionScreen();

} // namespace tarvane
