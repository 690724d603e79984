#pragma once
// The open, save, font, printer and help dialogs. A cancelled dialog returns nullopt and
// the caller leaves its state as it was.

#include <QString>
#include <optional>

class QWidget;

namespace tarvane {

struct FileDialogRequest {
    QString title;
    QString filter;      // "Description|*.htm;*.html|All Files|*.*"
    int filterIndex = 1; // from 1
    QString fileName;    // start name, may be empty
    QString defaultExt;  // added to a typed name without extension; may be empty
    // The filter (from 1) that lists programs: every file one may run (execute
    // permission) whatever its name, as "*.exe" does elsewhere; 0 for none.
    int executableFilter = 0;
    QString folder = {}; // where the dialog starts; "" for the current folder
};

struct FontChoice {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
};

enum class HelpCommand { Contents = 3, HelpOnHelp = 4, Keyword = 257 };

class CommonDialog {
public:
    virtual ~CommonDialog() = default;
    // Full path of an existing file.
    virtual std::optional<QString> ShowOpen(const FileDialogRequest &request) = 0;
    // Full path; the dialog has already asked before an existing file is overwritten.
    virtual std::optional<QString> ShowSave(const FileDialogRequest &request) = 0;
    virtual std::optional<FontChoice> ShowFont(const FontChoice &initial) = 0;
    // Number of copies, or nullopt on cancel.
    virtual std::optional<int> ShowPrinter() = 0;
    virtual void ShowHelp(HelpCommand command, const QString &key = QString()) = 0;
};

CommonDialog &Dialogs();
// Replaces the service (not owned); nullptr restores the Qt one.
void SetCommonDialog(CommonDialog *dialogs);
// The service set with SetCommonDialog, or nullptr while the Qt one is in use.
CommonDialog *InstalledCommonDialog();

// The parent for the Qt dialogs (the main frame); may be null.
void SetDialogParent(QWidget *parent);
QWidget *DialogParent();

} // namespace tarvane
