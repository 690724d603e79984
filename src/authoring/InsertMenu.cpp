/*
 * Puts ready-made content into a document: files, colour codes, dates, signatures, templates,
 * personal details and letter effects. RegisterInsertMenu ties each command to a function, mostly
 * through OnWindow, which passes on the window from the command context. Short texts go through
 * ReplaceSelectedText, which replaces the selection, recolours the new range and leaves the caret
 * behind it; InsertTextFile follows the same steps with its own colouring condition. The letter
 * effects and templates take no window and work on the active document instead.
 */
#include "authoring/InsertMenu.h"

#include "authoring/ColorWizard.h"
#include "authoring/PreferencesLink.h"
#include "core/ColorCodes.h"
#include "core/FileBytes.h"
#include "core/SettingsStore.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/CommandRegistry.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/DocumentWrap.h"
#include "editor/Documents.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "editor/TagInsertion.h"
#include "platform/CommonDialog.h"
#include "platform/MessageService.h"

namespace tarvane {

namespace {

// Only the submenu row has a caption here, since no command stands behind it; the captions of the
// other ids are given in the add calls below.
constexpr MenuRow kInsertRows[] = {
    {1, "mnuInsertText"},
    {1, "mnuInsertColor"},
    {1, "mnuInsertDate"},
    {1, "mnuInsertSignature"},
    {1, "mnuFastDocument"},
    {1, "mnuFastFrame"},
    {1, "mnuInsertOther", "&Other"},
    {2, "mnuInsertOtherName"},
    {2, "mnuInsertOtherEmail"},
    {2, "mnuInsertOtherCompany"},
    {2, "mnuInsertOtherFilename"},
};

// Counts a CR LF pair as one position, as the box does for a line end: "a", CR, LF, "b" is 4
// characters in the string but 3 here.
int BoxLength(const QString &text) {
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return int(normal.size());
}

// The setting to read, the question shown when it is empty, and the notice shown when the user
// declines to fill it in.
struct PersonalTexts {
    SettingKey<QString> key;
    const char *missing;
    const char *notInserted;
};

// Company leaves the switch and uses the return at the end, so the function has a result on each
// path.
PersonalTexts TextsOf(PersonalItem item) {
    switch (item) {
    case PersonalItem::Name:
        return {setting::PersonalName, "You have not specified a user name.",
                "Your name could not be inserted!"};
    case PersonalItem::Email:
        return {setting::PersonalEmail, "You have not specified an email address.",
                "Your email address could not be inserted!"};
    case PersonalItem::Company:
        break;
    }
    return {setting::PersonalCompany, "You have not specified a company name!",
            "Your company name could not be inserted!"};
}

// Takes a plain function pointer, so only functions and lambdas without captures fit. A command
// that arrives without a window does nothing.
CommandAction OnWindow(void (*action)(DocumentWindow *)) {
    return [action](const CommandContext &c) {
        if (c.window)
            action(c.window);
    };
}

} // namespace

void ReplaceSelectedText(RichTextBox *box, const QString &text) {
    if (!box)
        return;
    // The start has to be read before the insertion, which moves the caret. With a start of 10 and
    // a length of 3, the range 10 to 13 is coloured and the caret ends at 13.
    const int first = box->SelStart();
    box->SetSelText(text);
    const int length = BoxLength(text);
    // Without the coloured view the new text is set to black, and an empty text is skipped because
    // there is no range to colour.
    if (Coloring().ColoredView)
        RecolorRange(box, first, length);
    else if (length > 0)
        box->ColorRanges({{first, length}}, Qt::black);
    // A selection of length 0 is just the caret, so further typing does not overwrite what was
    // inserted.
    box->SetSelection(first + length, 0);
}

void InsertPersonalItem(DocumentWindow *window, PersonalItem item) {
    if (!window)
        return;
    const PersonalTexts texts = TextsOf(item);
    const QString value = ReadSetting(texts.key);
    // A stored value goes in without a question; the dialogs below are for an empty setting only.
    if (!value.isEmpty()) {
        ReplaceSelectedText(window->txtHtml(), value);
        return;
    }
    const QString title = QStringLiteral("Missing User Info.");
    const MsgAnswer answer = Messages().MsgBox(QString::fromLatin1(texts.missing) + NewLine +
                                                   QStringLiteral("Would you like to do so now?"),
                                               MsgButtons::YesNo, MsgIcon::Exclamation, title);
    if (answer == MsgAnswer::Yes)
        OpenPreferencesPage(kPersonalPage); // nothing is inserted; the user chooses the item again
    else
        Messages().MsgBox(QString::fromLatin1(texts.notInserted), MsgButtons::Ok, MsgIcon::Question,
                          title);
}

// A document without a file must be saved first, because its caption is not yet a path. Declining,
// cancelling the path dialog or a failed save ends the function with nothing inserted.
void InsertCurrentFilename(DocumentWindow *window) {
    if (!window)
        return;
    if (!window->document()->hasFile()) {
        const MsgAnswer answer = Messages().MsgBox(
            QStringLiteral("The current document has not been saved.") + NewLine +
                QStringLiteral("Would you like to do so now?"),
            MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("File not saved"));
        if (answer != MsgAnswer::Yes)
            return;
        QString path = AskSavePath(QStringLiteral("Untitled"));
        if (path.isEmpty())
            return;
        // SaveActiveDocument takes only a path and saves whichever document is active, so this
        // window has to be made active first.
        ActivateDocument(window);
        if (!SaveActiveDocument(path))
            return;
        // The new state is recorded only after a successful save. The caption must be set before
        // the insertion below, which reads it back as the text.
        window->document()->setChanged(false);
        window->document()->setCaption(path);
        AddToRecentFiles(path);
    }
    // The caption holds the path exactly as it is on disk.
    ReplaceSelectedText(window->txtHtml(), window->document()->caption());
}

void InsertTextFile(DocumentWindow *window) {
    if (!window)
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Insert Text File");
    request.filter = QStringLiteral("Internet Documents|") + DocumentExtensionPattern().toLower();
    // No value means the dialog was cancelled, which ends the function without a message.
    const std::optional<QString> path = Dialogs().ShowOpen(request);
    if (!path)
        return;
    // Stays empty both when the bytes cannot be read and when they cannot be decoded, so the two
    // failures share one message and the document is left untouched.
    std::optional<DecodedTextFile> file;
    if (const std::optional<QByteArray> bytes = ReadFileBytes(*path))
        file = DecodeTextFile(*bytes);
    if (!file) {
        // "to large" is the message's own wording.
        Messages().MsgBox(QStringLiteral("The file [") + *path + QStringLiteral("]") + NewLine +
                              QStringLiteral("could not be opened.") + NewLine + NewLine +
                              QStringLiteral("Probable cause: Not a valid text file or text "
                                             "file to large."),
                          MsgButtons::Ok, MsgIcon::Exclamation,
                          QStringLiteral("Error Opening File"));
        return;
    }
    RichTextBox *box = window->txtHtml();
    const int first = box->SelStart();
    box->SetSelText(file->text);
    const int length = int(file->text.size());
    // Inserted files are recoloured only if AutoOpen is on as well; the coloured view alone is
    // enough in ReplaceSelectedText.
    if (Coloring().ColoredView && Coloring().AutoOpen)
        RecolorRange(box, first, length);
    else if (length > 0)
        box->ColorRanges({{first, length}}, Qt::black);
    box->SetSelection(first + length, 0);
}

void InsertColorCode(DocumentWindow *window) {
    if (!window)
        return;
    const PickedColor picked = PickColor();
    // After Cancel the channels are -1, which must not reach ColorCodeText.
    if (picked.cancelled())
        return;
    ReplaceSelectedText(window->txtHtml(), ColorCodeText(picked.red, picked.green, picked.blue));
}

void RunLetterEffect(LetterEffect kind) {
    RichTextBox *box = InsertionTarget();
    if (!box)
        return;
    switch (kind) {
    case LetterEffect::Wave:
        // The selection is read to build the new text before ReplaceSelection removes it; the tag
        // case is passed in because the tags are part of that text.
        ReplaceSelection(WaveLetters(box->SelText(), PreferredTagCase()));
        break;
    case LetterEffect::Multicolored:
        ReplaceSelection(MulticoloredText(box->SelText(), PreferredTagCase()));
        break;
    case LetterEffect::Blinking:
        WrapInTag(QStringLiteral("blink"));
        break;
    }
}

// HasDocument is the condition given to the Insert commands. The ids here must match those in
// kInsertRows, which places them in the menu.
void RegisterInsertMenu(CommandRegistry &r) {
    r.add({"mnuInsertText", "&Document...", "Shift+F1"}, OnWindow(InsertTextFile), HasDocument);
    r.add({"mnuInsertColor", "&Color Code...", "Shift+F2"}, OnWindow(InsertColorCode), HasDocument);
    // A second id for the same action, used by the toolbar table; it has no shortcut of its own,
    // as Shift+F2 belongs to the menu command.
    r.add({"tbColor", "&Color Code...", "", "Color", "Color Codes", "Opens the Color Dialog Box"},
          OnWindow(InsertColorCode), HasDocument);
    r.add({"mnuInsertDate", "T&ime/Date", "Shift+F3"}, OnWindow([](DocumentWindow *w) {
              ReplaceSelectedText(w->txtHtml(), CurrentDateTimeText());
          }),
          HasDocument);
    r.add({"mnuInsertSignature", "&Signature", "Shift+F4"}, OnWindow([](DocumentWindow *w) {
              ReplaceSelectedText(w->txtHtml(), CurrentSignatureBlock());
          }),
          HasDocument);
    r.add({"mnuFastDocument", "&Page Template", "Shift+F5"}, OnWindow([](DocumentWindow *w) {
              // InsertPageTemplate has no window parameter, so the command's window is made active
              // beforehand.
              ActivateDocument(w);
              InsertPageTemplate();
          }),
          HasDocument);
    r.add({"mnuFastFrame", "&Frames Template", "Shift+F6"}, OnWindow([](DocumentWindow *w) {
              ActivateDocument(w);
              InsertFramesTemplate();
          }),
          HasDocument);
    // The submenu has no add call that could carry the condition, so it is attached to its id
    // separately.
    r.addSubmenuRule(QStringLiteral("mnuInsertOther"), HasDocument);
    r.add({"mnuInsertOtherName", "Your &Name"},
          OnWindow([](DocumentWindow *w) { InsertPersonalItem(w, PersonalItem::Name); }),
          HasDocument);
    r.add({"mnuInsertOtherEmail", "Your &E-mail Address"},
          OnWindow([](DocumentWindow *w) { InsertPersonalItem(w, PersonalItem::Email); }),
          HasDocument);
    r.add({"mnuInsertOtherCompany", "&Company Name"},
          OnWindow([](DocumentWindow *w) { InsertPersonalItem(w, PersonalItem::Company); }),
          HasDocument);
    r.add({"mnuInsertOtherFilename", "Current &Filename"}, OnWindow(InsertCurrentFilename),
          HasDocument);
    r.addMenuItems(QStringLiteral("mnuInsert"), kInsertRows);

    // These three are not in kInsertRows and ignore the context; RunLetterEffect itself returns
    // when there is no insertion target.
    r.add({"mnuToolsSelectedTextIndex0", "&Wave Letters"},
          [](const CommandContext &) { RunLetterEffect(LetterEffect::Wave); });
    r.add({"mnuToolsSelectedTextIndex1", "&Multicolored Text"},
          [](const CommandContext &) { RunLetterEffect(LetterEffect::Multicolored); });
    r.add({"mnuToolsSelectedTextIndex2", "&Blinking Text"},
          [](const CommandContext &) { RunLetterEffect(LetterEffect::Blinking); });
}

} // namespace tarvane
