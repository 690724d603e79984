#pragma once
// Running the editor's own dialogs (wizards, preferences, the print dialog) modally. Every
// such dialog is run through ModalDialogs(), so that tests can fill in its fields and press
// OK or Cancel without a person.
//
//     MyWizard wizard(parent);
//     if (ModalDialogs().Run(wizard) == QDialog::Accepted)
//         ... read the wizard's fields ...

class QDialog;

namespace tarvane {

class ModalDialogRunner {
public:
    virtual ~ModalDialogRunner() = default;
    // Shows the dialog modally and returns when it is closed, with its result
    // (QDialog::Accepted or QDialog::Rejected, or what the dialog gave to done()).
    virtual int Run(QDialog &dialog) = 0;
};

// Runs the dialog with exec(): it blocks its caller until the user closes it.
class QtModalDialogRunner : public ModalDialogRunner {
public:
    int Run(QDialog &dialog) override;
};

ModalDialogRunner &ModalDialogs();
// Replaces the runner (not owned); nullptr restores the Qt one.
void SetModalDialogRunner(ModalDialogRunner *runner);
// The runner set with SetModalDialogRunner, or nullptr while the Qt one is in use.
ModalDialogRunner *InstalledModalDialogRunner();

} // namespace tarvane
