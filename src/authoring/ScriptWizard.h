#pragma once
// The two Javascript wizards: a text box that scrolls a message (frmJavaText) and a text box
// that shows a running clock (frmJavaClock). Each puts one script element in front of the
// selection, with names no other name of the document uses. The two differ only in their
// frame, explanation, message field, help topic and script.

#include "core/JavaScripts.h"
#include "platform/FormTable.h"

#include <QDialog>

namespace tarvane {

class CommandRegistry;
class RichTextBox;

enum class ScriptKind { ScrollingText, Clock };

class ScriptWizard : public QDialog {
    Q_OBJECT
public:
    explicit ScriptWizard(ScriptKind kind, QWidget *parent = nullptr);

    // The script for the active document's text as it is now; after a refused message the
    // reason is told in a message box and the script is empty.
    QString BuildScript() const;
    // Preview shows the script; Ok closes the wizard once a script could be built.
    void GenerateScript(bool preview);
    // After Ok: the script on lines of its own in front of the former selection, which is
    // left unselected with the caret at its start.
    void apply() const;

private:
    Form form_;
    ScriptKind kind_;
    QString script_; // the script Ok built
};

// The script names the box's text takes already, looked for line by line where the lines
// lie, not in a copy of the text (a whole copy of a large document costs more).
ScriptNames ScriptNamesIn(const RichTextBox &box);

void RunScrollingTextWizard();
void RunClockWizard();

// The "Javascript Wizards" items of the Tools menu (placed by the wizards' menu rows).
void RegisterScriptWizards(CommandRegistry &registry);

} // namespace tarvane
