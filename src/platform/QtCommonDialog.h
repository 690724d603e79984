#pragma once
// The common dialogs shown with Qt's own dialogs, parented to DialogParent(). The file
// dialogs are Qt's widget dialogs (not the desktop's), so they behave alike everywhere and
// match extensions without regard to case.

#include "platform/CommonDialog.h"

#include <QPointer>
#include <memory>

class QFileDialog;
class QPrinter;

namespace tarvane {

class HelpWindow;

class QtCommonDialog : public CommonDialog {
public:
    QtCommonDialog();
    ~QtCommonDialog() override;

    std::optional<QString> ShowOpen(const FileDialogRequest &request) override;
    std::optional<QString> ShowSave(const FileDialogRequest &request) override;
    std::optional<FontChoice> ShowFont(const FontChoice &initial) override;
    std::optional<int> ShowPrinter() override;
    void ShowHelp(HelpCommand command, const QString &key = QString()) override;

    enum class FileMode { Open, Save };
    // The file dialog ShowOpen / ShowSave run: title, filters (the filterIndex'th one
    // selected), start name, default extension; opening needs an existing file, saving
    // asks before overwriting one.
    static std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest &request,
                                                        FileMode mode, QWidget *parent);
    // The file an accepted dialog of BuildFileDialog gives: one file, whatever characters
    // its name and folders hold (Qt reads a name with a double quote as a list of names).
    static std::optional<QString> ChosenFile(const QFileDialog &dialog);

    // The printer chosen and set up by ShowPrinter; made on first use, kept for the run.
    QPrinter *printer();
    // The help window, made by the first ShowHelp; nullptr before.
    HelpWindow *helpWindow() const;

private:
    HelpWindow &EnsureHelpWindow();

    std::unique_ptr<QPrinter> printer_;
    QPointer<HelpWindow> helpWindow_;
};

// The Qt common dialog that Dialogs() falls back to.
QtCommonDialog &QtDialogs();

} // namespace tarvane
