/*
 * Runs a modal wizard that builds a script from the active document and the user's input, then
 * inserts it. Both kinds share one dialog class, and the kind chosen at construction selects the
 * form, the help topic and the builder. Ok stores the script and closes the dialog; only then does
 * RunScriptWizard call apply, which changes the document. Preview goes through the same building
 * step but stores nothing.
 */
#include "authoring/ScriptWizard.h"

#include "authoring/CodePreview.h"
#include "core/TextHelpers.h"
#include "editor/CommandRegistry.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "editor/TagInsertion.h"
#include "platform/CommonHelpers.h"
#include "platform/MessageService.h"
#include "platform/ModalDialogRunner.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tarvane {

namespace {

const QString kPreviewTitle = QStringLiteral("JavaScript Scrolling Textbox");

// Builds the control table for one kind. Rows name their parent in the last field, so a container
// such as "layFrame" is listed ahead of the controls placed in it.
FormTable ScriptForm(ScriptKind kind) {
    const bool scrolling = kind == ScriptKind::ScrollingText;
    FormTable form = {
        {FormKind::Column, "layScript", {}, InOrder()},
        {FormKind::Frame, "fraScript",
         scrolling ? QStringLiteral("Scrolling Message Using Javascript")
                   : QStringLiteral("Textbox Clock Using Javascript"),
         InOrder(), "layScript"},
        {FormKind::Column, "layFrame", {}, InOrder(), "fraScript"},
        {FormKind::Label, "Label2",
         scrolling
             ? QStringLiteral(
                   "This piece of Javascript code, uses a textbox from an HTML form to display a "
                   "scrolling message.  Type in the message you wish to display in the box "
                   "below.  Pressing the OK button will automatically insert all the nessesary "
                   "tags.  For more information press the HELP button.")
             : QStringLiteral(
                   "This piece of Javascript code, uses a textbox from an HTML form to display the "
                   "users current time, updated automatically.  The time is displayed in the "
                   "format HH:MM:SS.  Pressing the OK button will automatically insert all the "
                   "nessesary tags.  For more information press the HELP button."),
         InOrder(), "layFrame"},
    };
    // Only the scrolling form gets "txtMessage". Code that reads this field must check the kind
    // first, as BuildScript does.
    if (scrolling) {
        form.insert(form.end(), {
                                    {FormKind::Row, "layMessage", {}, InOrder(), "layFrame"},
                                    {FormKind::Label, "Label3", "Message:", InOrder(), "layMessage",
                                     "txtMessage"},
                                    {FormKind::TextBox, "txtMessage", {}, InOrder(1), "layMessage"},
                                });
    }
    form.insert(
        form.end(),
        {
            {FormKind::Row, "layButtons", {}, InOrder(), "layScript"},
            {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
            {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
            {FormKind::CommandButton, "cmdPreview", "&Preview", InOrder(), "layButtons"},
            {FormKind::CommandButton, "cmdOk", scrolling ? "Ok" : "&Ok", InOrder(), "layButtons"},
            {FormKind::CommandButton, "cmdCancel", scrolling ? "Cancel" : "&Cancel", InOrder(),
             "layButtons"},
        });
    return form;
}

} // namespace

// Without a parent the dialog belongs to the main window. The form has to be built before the
// lines below can fetch its controls by name.
ScriptWizard::ScriptWizard(ScriptKind kind, QWidget *parent)
    : QDialog(parent ? parent : MainWindow()), kind_(kind) {
    const bool scrolling = kind == ScriptKind::ScrollingText;
    setObjectName(scrolling ? QStringLiteral("frmJavaText") : QStringLiteral("frmJavaClock"));
    setWindowTitle(QStringLiteral("Javascript Wizard."));
    setWindowFlags(kDialogFlags);
    form_.build(this, ScriptForm(kind));

    auto *explanation = form_.get<QLabel>("Label2");
    explanation->setWordWrap(true);
    explanation->setFixedWidth(380);
    // A wrapped label's height depends on its width, so the height needed at 380 pixels is
    // reserved explicitly, which keeps the last lines of the explanation from being cut off.
    explanation->setMinimumHeight(explanation->heightForWidth(380));

    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this, [scrolling] {
        ShowHelpTopic(scrolling ? QStringLiteral("Scrolling Text Box Wizard")
                                : QStringLiteral("Text Box Clock Wizard"));
    });
    connect(form_.get<QPushButton>("cmdPreview"), &QPushButton::clicked, this,
            [this] { GenerateScript(true); });
    connect(form_.get<QPushButton>("cmdOk"), &QPushButton::clicked, this,
            [this] { GenerateScript(false); });
    // Cancel is the default button as well as the one Esc presses.
    auto *cmdCancel = form_.get<QPushButton>("cmdCancel");
    cmdCancel->setDefault(true);
    cmdCancel->setAutoDefault(true);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The fixed size constraint ties the dialog to its layout's size hint, so the user cannot
    // resize it. Centring comes last because it needs the final size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainWindow(this);
}

// The names in use are collected anew on each call, so the script fits the text as it stands at
// that moment. With no target box, an empty set of names is used. The clock branch returns before
// the message field is touched.
QString ScriptWizard::BuildScript() const {
    RichTextBox *box = InsertionTarget();
    const ScriptNames names = box ? ScriptNamesIn(*box) : ScriptNames();
    const TagCase tagCase = PreferredTagCase();
    if (kind_ == ScriptKind::Clock)
        return BuildClockScript(names.clock(), tagCase);
    const ScriptText built = BuildScrollingTextScript(
        names.scrollingText(form_.get<QLineEdit>("txtMessage")->text()), tagCase);
    if (!built.refusal.isEmpty())
        Messages().MsgBox(built.refusal, MsgButtons::Ok, MsgIcon::Exclamation, kScriptRefusalTitle);
    return built.script;
}

// An empty script ends the call with the dialog still open, so after a refusal the user can
// correct the message and try again.
void ScriptWizard::GenerateScript(bool preview) {
    const QString script = BuildScript();
    if (script.isEmpty())
        return;
    if (preview) {
        ShowCodePreview(script, kPreviewTitle);
        return;
    }
    // Stored before accept, since apply reads it once the modal run has returned.
    script_ = script;
    accept();
}

void ScriptWizard::apply() const {
    RichTextBox *box = InsertionTarget();
    if (!box || script_.isEmpty())
        return;
    // Collapses the selection to its start. The insertion then lands in front of the formerly
    // selected text and does not replace it.
    box->SetSelection(box->SelStart(), 0);
    InsertBeforeSelection(NewLine + script_ + NewLine);
}

namespace {

// The wizard lives on the stack and outlasts its modal run, so its stored script is still there
// for apply. Any result other than Accepted leaves the document untouched.
void RunScriptWizard(ScriptKind kind) {
    if (!InsertionTarget())
        return;
    ScriptWizard wizard(kind);
    if (ModalDialogs().Run(wizard) == QDialog::Accepted)
        wizard.apply();
}

} // namespace

ScriptNames ScriptNamesIn(const RichTextBox &box) {
    ScriptNames names;
    // The same names object gathers the findings from all lines, from position 0 to the end of the
    // text.
    box.ForEachLine(0, box.TextLength(), [&](QStringView line, int) { names.scan(line); });
    return names;
}

void RunScrollingTextWizard() {
    RunScriptWizard(ScriptKind::ScrollingText);
}

void RunClockWizard() {
    RunScriptWizard(ScriptKind::Clock);
}

void RegisterScriptWizards(CommandRegistry &r) {
    r.add({"mnuToolsJavaScroll", "&Scrolling Text Box..."}, InActiveWindow(RunScrollingTextWizard),
          HasDocument);
    r.add({"mnuToolsJavaClock", "&Text Box &Clock..."}, InActiveWindow(RunClockWizard),
          HasDocument);
}

} // namespace tarvane
