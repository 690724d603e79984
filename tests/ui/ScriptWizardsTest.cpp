// The two Javascript wizards, filled through the scripted modal runner.

#include "WizardFixture.h"

#include "core/JavaScripts.h"
#include "editor/CommandRegistry.h"

#include <QMenu>
#include <QTextDocument>

namespace tarvane::test {
namespace {

using ScriptWizards = WizardTest;

// Builds the script a test expects, using the same core calls. The document must be the text as it
// was before the insertion, because scan looks there for names already taken and the numbering
// follows from them.
QString ScrollingScript(const QString &message, const QString &document) {
    ScriptNames names;
    names.scan(document);
    return BuildScrollingTextScript(names.scrollingText(message), TagCase::Lower).script;
}

// The clock's counterpart, with the tag case left to the caller because the uppercase setting
// changes the expected script.
QString ClockScript(const QString &document, TagCase tagCase) {
    ScriptNames names;
    names.scan(document);
    return BuildClockScript(names.clock(), tagCase);
}

TEST_F(ScriptWizards, RefusedMessagesKeepTheWizardOpenAndChangeNothing) {
    Select("<p>text</p>", 3, 4);
    const QString empty = "You have not entered a message.\r\nPlease do so.";
    const QString quote =
        "Using the \" character in your message may cause a Javascript error.  Please change it.";
    const QString shortText = "Using a message of less than 10 characters may cause a Javascript "
                              "error.  Please change your message.";
    PreviewLog previews;
    // The script is queued before Trigger because the wizard runs modally and Trigger returns only
    // after it has closed. Inside, three messages are refused in turn: an empty one, one with
    // quotes and "Hello" with its five characters. "Hello there" has eleven and passes.
    modal.PushScript([&](QDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), "frmJavaText");
        Click(dialog, "cmdOk");
        Type(dialog, "txtMessage", "Say \"hi\" now");
        Click(dialog, "cmdPreview");
        Type(dialog, "txtMessage", "Hello");
        Click(dialog, "cmdOk");
        EXPECT_TRUE(dialog.isVisible()) << "a refusal leaves the wizard open";
        Type(dialog, "txtMessage", "Hello there");
        // Queued from within the wizard's own script, just before the click that opens the
        // preview, so that the nested dialog finds it waiting.
        modal.PushScript(previews.script());
        Click(dialog, "cmdPreview");
        Click(dialog, "cmdCancel");
    });
    Trigger("mnuToolsJavaScroll");
    ASSERT_EQ(modal.runs.size(), 2);
    // The preview closed first.
    EXPECT_EQ(modal.runs[1].title, "Javascript Wizard.");
    EXPECT_EQ(modal.runs[1].result, QDialog::Rejected);
    EXPECT_EQ(messages.NoticeTexts(), QStringList({empty, quote, shortText}));
    for (const MessageCall &call : messages.calls) {
        EXPECT_EQ(call.title, "Javascript error");
        EXPECT_EQ(call.icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(previews.captions, QStringList({"Tarvane Web Editor  JavaScript Scrolling Textbox"}));
    QString shown = ScrollingScript("Hello there", "<p>text</p>");
    // The preview's text has bare line feeds where the built script has CR LF, so the expected
    // script is converted first.
    EXPECT_EQ(previews.texts, QStringList({shown.replace("\r\n", "\n")}));
    EXPECT_EQ(box->Text(), "<p>text</p>") << "Preview and Cancel change nothing";
    EXPECT_EQ(box->SelStart(), 3);
    EXPECT_EQ(box->SelLength(), 4);
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(ScriptWizards, OkPutsTheScriptBeforeTheFormerSelectionAndTheNextIsNumberedAfterIt) {
    // Runs everything once in each view, since insertion, caret and undo must come out the same
    // with and without colours.
    for (const bool colored : {false, true}) {
        SetColoredView(colored);
        const QString start = "<p>text</p>";
        Select(start, 3, 4);
        // Starts from an empty undo history, so the two undo calls at the end can take back
        // nothing but the two insertions.
        box->ClearUndo();
        modal.PushScript([&](QDialog &dialog) {
            Type(dialog, "txtMessage", "Hello there");
            Click(dialog, "cmdOk");
        });
        Trigger("mnuToolsJavaScroll");
        const QString first = ScrollingScript("Hello there", start);
        EXPECT_TRUE(first.contains("form1") && first.contains("scrolling_text1()"));
        const QString once = "<p>\r\n" + first + "\r\ntext</p>";
        EXPECT_EQ(box->Text(), once) << colored;
        EXPECT_EQ(box->SelLength(), 0) << colored;
        // The caret counts a line break once, so the carriage returns are taken out before the
        // length is measured.
        EXPECT_EQ(box->SelStart(), QString("<p>\r\n" + first + "\r\n").remove('\r').size())
            << "the caret at the start of the former selection";

        modal.PushScript([&](QDialog &dialog) {
            Type(dialog, "txtMessage", "Second message");
            Click(dialog, "cmdOk");
        });
        Trigger("mnuToolsJavaScroll");
        // The expected script is built from the text that already holds the first one. Its names
        // with 1 are taken, which moves form, function and the rest on to 2.
        const QString second = ScrollingScript("Second message", once);
        EXPECT_TRUE(second.contains("\"form2\"") && second.contains("scrolling_text2()"));
        // The second script goes in at the caret the first one left, before "text". It brings its
        // own break in front, hence the two breaks in a row between the scripts.
        EXPECT_EQ(box->Text(), "<p>\r\n" + first + "\r\n\r\n" + second + "\r\ntext</p>");
        // Each insertion is one undo step.
        box->TextDocument()->undo();
        EXPECT_EQ(box->Text(), once) << colored;
        box->TextDocument()->undo();
        EXPECT_EQ(box->Text(), start) << colored;
    }
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(ScriptWizards, ClockPreviewOkAndTheSecondClock) {
    SetUppercase(true);
    Select("", 0, 0);
    PreviewLog previews;
    modal.PushScript([&](QDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), "frmJavaClock");
        modal.PushScript(previews.script());
        Click(dialog, "cmdPreview");
        Click(dialog, "cmdOk");
    });
    Trigger("mnuToolsJavaClock");
    // The clock's preview carries the same caption as the scrolling text's, so the caption does
    // not tell which wizard opened it.
    EXPECT_EQ(previews.captions, QStringList({"Tarvane Web Editor  JavaScript Scrolling Textbox"}));
    const QString first = ClockScript("", TagCase::Upper);
    EXPECT_EQ(box->Text(), "\r\n" + first + "\r\n");

    modal.PushScript([&](QDialog &dialog) { Click(dialog, "cmdOk"); });
    Trigger("mnuToolsJavaClock");
    // The scanned document must include the breaks and the first clock exactly as they stand in
    // the box before the second run.
    const QString second = ClockScript("\r\n" + first + "\r\n", TagCase::Upper);
    for (const char *name : {"\"form2\"", "StopClock2()", "StartClock2()", "ShowClock2()"})
        EXPECT_TRUE(second.contains(name)) << name;
    EXPECT_EQ(box->Text(), "\r\n" + first + "\r\n" + "\r\n" + second + "\r\n");
    EXPECT_FALSE(modal.AnyUnexpected());
    EXPECT_TRUE(messages.calls.isEmpty());
}

// Both wizards draw on one numbering of form names: the clock must see the "form1" of the
// scrolling box and take "form2", although it is the first clock in the document.
TEST_F(ScriptWizards, AClockAfterAScrollingBoxTakesAFormNameOfItsOwn) {
    Select("", 0, 0);
    modal.PushScript([&](QDialog &dialog) {
        Type(dialog, "txtMessage", "Hello there");
        Click(dialog, "cmdOk");
    });
    Trigger("mnuToolsJavaScroll");
    modal.PushScript([&](QDialog &dialog) { Click(dialog, "cmdOk"); });
    Trigger("mnuToolsJavaClock");
    EXPECT_TRUE(box->Text().contains("<form name=\"form2\" onSubmit=\"0\">"));
    // Counts the name as well, since a second form called "form1" would not be noticed by the
    // check above.
    EXPECT_EQ(box->Text().count("name=\"form1\""), 1);
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(ScriptWizards, TheToolsMenuHoldsBothUnderJavascriptWizards) {
    QMenu *java = window->menu("mnuToolsJava");
    ASSERT_NE(java, nullptr);
    EXPECT_EQ(java->title(), "Javascript Wizards");
    QStringList captions;
    for (QAction *action : java->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&Scrolling Text Box...", "&Text Box &Clock..."}));
    // Cancel, the default button, takes Enter.
    Select("x", 0, 1);
    // The message is long enough to be accepted, so Enter would insert a script if it reached OK.
    // The rejected result and the unchanged "x" show that it went to Cancel, even with the focus
    // in the message field.
    modal.PushScript([&](QDialog &dialog) {
        auto *cancel = Child<QPushButton>(dialog, "cmdCancel");
        EXPECT_TRUE(cancel->isDefault());
        Type(dialog, "txtMessage", "Hello there");
        QTest::keyClick(Child<QLineEdit>(dialog, "txtMessage"), Qt::Key_Return);
    });
    Trigger("mnuToolsJavaScroll");
    EXPECT_EQ(modal.runs.at(0).result, QDialog::Rejected);
    EXPECT_EQ(box->Text(), "x");
    EXPECT_FALSE(modal.AnyUnexpected());
}

} // namespace
} // namespace tarvane::test
