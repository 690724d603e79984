// The Insert menu: time stamp, signature, personal data, file name, another file's text,
// colour codes, the templates; and the letter-by-letter tools.

#include "WizardFixture.h"

#include "authoring/ColorWizard.h"
#include "authoring/InsertMenu.h"
#include "editor/CommandRegistry.h"
#include "editor/Document.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWrap.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>

namespace tarvane::test {
namespace {

using InsertMenu = WizardTest;

// The signature as it reads with lowercase tags and no personal data. The tests compare it letter
// for letter, so they hold only while the program's clock reads this one moment. The template
// tests build their expected pages from it too.
const QString kSignatureLower = "<center><hr><address>\r\n"
                                "Created: Sunday, December 07, 1958 - 08:50 PM<br>\r\n"
                                "Last Updated: Sunday, December 07, 1958 - 08:50 PM\r\n"
                                "</address></center>";

TEST_F(InsertMenu, ItemsCaptionsAndShortcuts) {
    struct Case {
        const char *id, *caption, *shortcut;
    };
    const Case cases[] = {
        {"mnuInsertText", "&Document...", "Shift+F1"},
        {"mnuInsertColor", "&Color Code...", "Shift+F2"},
        {"mnuInsertDate", "T&ime/Date", "Shift+F3"},
        {"mnuInsertSignature", "&Signature", "Shift+F4"},
        {"mnuFastDocument", "&Page Template", "Shift+F5"},
        {"mnuFastFrame", "&Frames Template", "Shift+F6"},
        {"mnuInsertOther", "&Other", ""},
        {"mnuInsertOtherName", "Your &Name", ""},
        {"mnuInsertOtherEmail", "Your &E-mail Address", ""},
        {"mnuInsertOtherCompany", "&Company Name", ""},
        {"mnuInsertOtherFilename", "Current &Filename", ""},
        {"mnuToolsSelectedText", "&Special Text", ""},
        {"mnuToolsSelectedTextIndex0", "&Wave Letters", ""},
        {"mnuToolsSelectedTextIndex1", "&Multicolored Text", ""},
        {"mnuToolsSelectedTextIndex2", "&Blinking Text", ""},
        {"mnuToolsDocument", "&Page Wizard...", "Ctrl+F1"},
        {"mnuToolsFrame", "&Frame Wizard...", "Ctrl+F2"},
        {"mnuToolsURL", "&URL Wizard...", "Ctrl+F3"},
    };
    for (const Case &c : cases) {
        QAction *action = window->action(QString::fromLatin1(c.id));
        // An ASSERT, because the next lines use the pointer: a missing action ends the test here
        // and the later rows go unchecked.
        ASSERT_NE(action, nullptr) << c.id;
        EXPECT_EQ(action->text(), QString::fromLatin1(c.caption)) << c.id;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut))) << c.id;
    }
    ASSERT_NE(window->menu("mnuInsert"), nullptr);
    EXPECT_EQ(window->menu("mnuInsert")->title(), "&Insert");
}

TEST_F(InsertMenu, TimeDateFollowsTheThreeSettingsAndReplacesTheSelection) {
    struct Case {
        bool dateOnly;
        int clock, style;
        QString expected;
    };
    // Clock 0 gives the 12-hour time with AM or PM, clock 1 the 24-hour one (08:50 PM becomes
    // 20:50). With dateOnly the time and the " - " before it drop out, and the style alone decides
    // the text.
    const Case cases[] = {
        {false, 0, 0, "[Sunday, December 07, 1958 - 08:50 PM]"},
        {false, 1, 1, "[12/7/58 - 20:50]"},
        {true, 0, 2, "[7-Dec-58]"},
        {true, 0, 7, "[December-58]"},
    };
    for (const Case &c : cases) {
        ChangeSettings([&](SettingsEdit &edit) {
            edit.WriteSetting(setting::DateOnly, c.dateOnly);
            edit.WriteSetting(setting::Clock, c.clock);
            edit.WriteSetting(setting::DateStyle, c.style);
        });
        // Selects the three letters between the brackets, so brackets that survive show that the
        // stamp replaced the selection and nothing around it.
        Select("[old]", 1, 3);
        Trigger("mnuInsertDate");
        EXPECT_EQ(box->Text(), c.expected);
        // The caret ends right after the stamp, before the "]": "[7-Dec-58]" has 10 characters, so
        // the caret stands at 9.
        EXPECT_EQ(box->SelStart(), c.expected.size() - 1);
    }
}

TEST_F(InsertMenu, SignatureWithAndWithoutPersonalDataInBothViews) {
    for (bool colored : {false, true}) {
        SetColoredView(colored);
        // Without a stored name the signature has neither the "maintained by" line nor the mail
        // link, only the two dates.
        WriteSetting(setting::PersonalName, QString());
        SelectAll("");
        Trigger("mnuInsertSignature");
        EXPECT_EQ(box->Text(), kSignatureLower) << colored;
        // The shape has one letter per position, T for the tag colour. "<center><hr><address>" is
        // 8 + 4 + 9 = 21 characters, hence 21 Ts, and the dot after them is the line break. In the
        // plain view no position has the tag colour.
        if (colored)
            EXPECT_TRUE(ColorShape().startsWith("TTTTTTTTTTTTTTTTTTTTT."))
                << ColorShape().toStdString();
        else
            EXPECT_EQ(ColorShape(), QString(box->TextLength(), u'.'));
        box->Undo();
        EXPECT_EQ(box->Text(), "") << "one undo step";
    }
    SetColoredView(false);
    WriteSetting(setting::PersonalName, QStringLiteral("Ann"));
    WriteSetting(setting::PersonalEmail, QStringLiteral("ann@x.org"));
    // Uppercase applies to the tags and the HREF attribute; the name, the address and "mailto:"
    // keep their own case.
    SetUppercase(true);
    SelectAll("");
    Trigger("mnuInsertSignature");
    EXPECT_EQ(box->Text(), "<CENTER><HR><ADDRESS>\r\nThis page is maintained by Ann<BR>\r\n"
                           "<A HREF=\"mailto:ann@x.org\">ann@x.org</A><BR>\r\n"
                           "Created: Sunday, December 07, 1958 - 08:50 PM<BR>\r\n"
                           "Last Updated: Sunday, December 07, 1958 - 08:50 PM\r\n"
                           "</ADDRESS></CENTER>");
}

TEST_F(InsertMenu, PersonalItemsInsertOrAskInTwoSteps) {
    // The two texts follow the order of the messages: "first" opens the question, whose second
    // line is the same for the three items, and "notInserted" is the whole message that comes
    // after a No.
    struct Case {
        const char *id;
        SettingKey<QString> key;
        QString first, notInserted;
    };
    const Case cases[] = {
        {"mnuInsertOtherName", setting::PersonalName, "You have not specified a user name.",
         "Your name could not be inserted!"},
        {"mnuInsertOtherEmail", setting::PersonalEmail, "You have not specified an email address.",
         "Your email address could not be inserted!"},
        {"mnuInsertOtherCompany", setting::PersonalCompany,
         "You have not specified a company name!", "Your company name could not be inserted!"},
    };
    for (const Case &c : cases) {
        // Stored: inserted at once.
        WriteSetting(c.key, QStringLiteral("Zoë & Co"));
        // The caret stands between the two letters with nothing selected, so the value must land
        // there and both letters stay. The ë and the & go in as typed, not as HTML entities.
        Select("ab", 1, 0);
        Trigger(c.id);
        EXPECT_EQ(box->Text(), "aZoë & Cob") << c.id;
        EXPECT_TRUE(messages.calls.isEmpty());

        // Missing, No: the second message, nothing inserted.
        WriteSetting(c.key, QString());
        Select("ab", 1, 0);
        // The answer has to be queued before the command runs, since the question comes up and is
        // answered inside Trigger.
        messages.PushAnswer(MsgAnswer::No);
        Trigger(c.id);
        EXPECT_EQ(box->Text(), "ab");
        // An ASSERT, because the lines below read calls[0] and calls[1], which must exist.
        ASSERT_EQ(messages.calls.size(), 2) << c.id;
        EXPECT_EQ(messages.calls[0].title, "Missing User Info.");
        EXPECT_EQ(messages.calls[0].text, c.first + "\r\nWould you like to do so now?");
        EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(messages.calls[1].title, "Missing User Info.");
        EXPECT_EQ(messages.calls[1].text, c.notInserted);
        EXPECT_EQ(messages.calls[1].icon, MsgIcon::Question);
        // Empties the record so that the count further down covers the Yes branch alone.
        messages.Clear();

        // Missing, Yes: the preferences at the personal page; nothing inserted, also after.
        messages.PushAnswer(MsgAnswer::Yes);
        // Starts at a value that no page has: if the dialog never opens or has no such tabs, the
        // check for page 1 fails instead of passing by chance.
        int page = -1;
        modal.PushReject([&](QDialog &dialog) {
            if (auto *tabs = dialog.findChild<QTabWidget *>("tabPreferences"))
                page = tabs->currentIndex();
        });
        Trigger(c.id);
        // Pages count from 0, so this is the second one. The dialog is then rejected, the setting
        // stays empty, and the text must be as it was.
        EXPECT_EQ(page, 1) << c.id;
        EXPECT_EQ(box->Text(), "ab");
        EXPECT_EQ(messages.calls.size(), 1);
        messages.Clear();
    }
    EXPECT_FALSE(messages.AnyUnexpected());
}

TEST_F(InsertMenu, CurrentFilenameOfASavedDocumentIsItsPathAsItIs) {
    const QString path = TempPath("Mixed Case/Page.HTML");
    QDir().mkpath(TempPath("Mixed Case"));
    // The path comes from the caption: no file is written in this test, and still no question
    // about saving appears. The capitals and the space in the path must come through unchanged.
    window->document()->setCaption(path);
    Select("x", 1, 0);
    Trigger("mnuInsertOtherFilename");
    EXPECT_EQ(box->Text(), "x" + path);
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(InsertMenu, CurrentFilenameOfAnUntitledDocumentSavesFirstOrInsertsNothing) {
    Select("body", 4, 0);
    messages.PushAnswer(MsgAnswer::No);
    Trigger("mnuInsertOtherFilename");
    EXPECT_EQ(box->Text(), "body");
    // A No ends the matter here with the one question, unlike the personal items, which add a
    // second message.
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "File not saved");
    EXPECT_EQ(messages.calls[0].text,
              "The current document has not been saved.\r\nWould you like to do so now?");
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());

    // Yes, then Cancel in the save dialog: nothing.
    messages.PushAnswer(MsgAnswer::Yes);
    // An empty optional stands for Cancel in the scripted file dialog.
    dialogs.saveResults.enqueue(std::nullopt);
    Trigger("mnuInsertOtherFilename");
    EXPECT_EQ(box->Text(), "body");
    EXPECT_FALSE(window->document()->hasFile());

    // Yes and a name: saved, then its path inserted.
    const QString path = TempPath("Saved.htm");
    // The two refusals before this left the text and the caret alone, so the path now goes in at
    // the end, after "body".
    messages.PushAnswer(MsgAnswer::Yes);
    dialogs.saveResults.enqueue(path);
    Trigger("mnuInsertOtherFilename");
    EXPECT_EQ(window->document()->caption(), path);
    EXPECT_EQ(box->Text(), "body" + path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file holds only "body": the document is saved first and the path inserted afterwards, so
    // the path is in the editor but not yet on disk.
    EXPECT_EQ(saved.readAll(), "body");
    EXPECT_EQ(ReadSetting(setting::RecentFile(1)), path);
    EXPECT_FALSE(messages.AnyUnexpected());
}

TEST_F(InsertMenu, DocumentInsertsAFileDecodedAsTheEditorReadsFiles) {
    struct Case {
        const char *name;
        QByteArray bytes;
        QString expected;
    };
    // The bytes C3 A9 are valid UTF-8 for é. In the second file E9 followed by a space is not
    // valid UTF-8, so the bytes are read as Windows-1252, where E9 is é and 80 is €. The empty
    // file inserts nothing and is no error.
    const Case cases[] = {
        {"utf8.htm", "caf\xC3\xA9 <b>\r\nx", "[café <b>\r\nx]"},
        {"latin.txt", "caf\xE9 \x80", "[café €]"},
        {"empty.txt", "", "[]"},
    };
    for (const Case &c : cases) {
        const QString path = TempPath(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing writes the buffered bytes out; the command opens the file by its path and would
        // otherwise find it short or empty.
        file.close();
        Select("[]", 1, 0);
        dialogs.openResults.enqueue(path);
        Trigger("mnuInsertText");
        EXPECT_EQ(box->Text(), c.expected) << c.name;
    }
    // Only the request of the first case is looked at; the title, the filter and the empty start
    // name do not depend on the file picked.
    const FileDialogRequest &request = dialogs.fileRequests.at(0).request;
    EXPECT_EQ(request.title, "Insert Text File");
    EXPECT_EQ(request.filter, "Internet Documents|*.asp;*.htm;*.html;*.shtml;*.shtm;*.txt;*.text");
    EXPECT_EQ(request.fileName, "");
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(InsertMenu, DocumentThatIsNotTextGivesTheErrorAndChangesNothing) {
    const QString binary = TempPath("image.htm");
    QFile file(binary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the data contains zero bytes: without it the array would end at
    // the first one, after 6 bytes instead of 9, and be plain text. The .htm name shows that the
    // content decides, not the extension.
    file.write(QByteArray("GIF89a\0\0\x01", 9));
    file.close();
    // A file that does not exist gives the same message as one that is not text, so both paths
    // share the checks.
    for (const QString &path : {binary, TempPath("missing.htm")}) {
        messages.Clear();
        Select("keep", 2, 0);
        dialogs.openResults.enqueue(path);
        Trigger("mnuInsertText");
        EXPECT_EQ(box->Text(), "keep");
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].title, "Error Opening File");
        EXPECT_EQ(messages.calls[0].text,
                  "The file [" + path +
                      "]\r\ncould not be opened.\r\n\r\nProbable cause: Not a valid text file "
                      "or text file to large.");
        EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
    }
    // Cancel: nothing at all.
    messages.Clear();
    dialogs.openResults.enqueue(std::nullopt);
    Trigger("mnuInsertText");
    EXPECT_EQ(box->Text(), "keep");
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(InsertMenu, DocumentInColoredViewColorsItsTags) {
    SetColoredView(true);
    // With AutoOpen on, the tag in the inserted text is coloured: "a<b>c" gives one dot, three Ts
    // and one dot. With it off, below, the same file stays plain although the coloured view is
    // still on.
    Coloring().AutoOpen = true;
    const QString path = TempPath("tags.htm");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a<b>c");
    file.close();
    Select("", 0, 0);
    dialogs.openResults.enqueue(path);
    Trigger("mnuInsertText");
    EXPECT_EQ(box->Text(), "a<b>c");
    EXPECT_EQ(ColorShape(), ".TTT.");
    Coloring().AutoOpen = false;
    Select("", 0, 0);
    dialogs.openResults.enqueue(path);
    Trigger("mnuInsertText");
    EXPECT_EQ(ColorShape(), ".....");
}

TEST_F(InsertMenu, ColorCodeInsertsThePickedCodeAndNothingOnCancelOrCloseBox) {
    Select("[x]", 1, 1);
    modal.PushAccept(
        [](QDialog &dialog) { dialog.findChild<QPushButton *>("lblColor2")->click(); });
    Trigger("mnuInsertColor");
    EXPECT_EQ(box->Text(), "[#804040]");
    // Hex 80 is 128, so the red part matches the code just inserted.
    EXPECT_EQ(LastPickedColor().red, 128);
    EXPECT_EQ(modal.runs.at(0).title, "Color Code Wizard");

    Select("[x]", 1, 1);
    modal.PushReject(
        [](QDialog &dialog) { dialog.findChild<QPushButton *>("lblColor1")->click(); });
    Trigger("mnuInsertColor");
    EXPECT_EQ(box->Text(), "[x]");
    // After a Cancel the three parts read -1, which no real colour has; this tells "nothing
    // picked" from black, which is 0, 0, 0.
    EXPECT_EQ(LastPickedColor().red, -1);
    EXPECT_EQ(LastPickedColor().green, -1);
    EXPECT_EQ(LastPickedColor().blue, -1);

    modal.PushScript([](QDialog &dialog) { dialog.close(); }); // the close box
    Trigger("mnuInsertColor");
    EXPECT_EQ(box->Text(), "[x]");
    EXPECT_EQ(LastPickedColor().red, -1);

    // The toolbar's button does the same.
    Select("", 0, 0);
    modal.PushAccept({});
    // Runs the command by its name with the window as its target, as no menu item is involved.
    ASSERT_TRUE(Commands().run("tbColor", {window}));
    // The wizard is accepted untouched, so the code is the one it opened with: the colour
    // confirmed first, not the one clicked before the Cancel.
    EXPECT_EQ(box->Text(), "#804040") << "the stored colour comes back";
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(InsertMenu, ColorWizardBarsCodeSampleAndTheStoredColor) {
    QStringList codes;
    modal.PushAccept([&](QDialog &dialog) {
        // The cast is not checked at run time; it holds because PickColor opens the colour wizard
        // and no other dialog.
        auto &wizard = static_cast<ColorWizard &>(dialog);
        codes << wizard.code(); // fresh settings: black
        wizard.hsbRed()->setValue(255);
        wizard.hsbGreen()->setValue(128);
        // 255 is FF, 128 is 80 and the blue bar was left at 0, which makes #FF8000.
        codes << wizard.code();
        EXPECT_EQ(wizard.sampleColor(), QColor(255, 128, 0));
        EXPECT_EQ(dialog.findChild<QLabel *>("txtcode")->text(), "#FF8000");
        EXPECT_EQ(wizard.hsbBlue()->pageStep(), 10);
        EXPECT_EQ(wizard.hsbBlue()->maximum(), 255);
    });
    // PickColor returns after the script above has run, so "codes" is filled only from here on.
    EXPECT_EQ(PickColor().green, 128);
    EXPECT_EQ(codes, QStringList({"#000000", "#FF8000"}));
    // The parts are stored one by one as decimal text, not as the hex code.
    EXPECT_EQ(ReadSetting("Color Codes", "Red"), "255");
    EXPECT_EQ(ReadSetting("Color Codes", "Green"), "128");
    EXPECT_EQ(ReadSetting("Color Codes", "Blue"), "0");

    // Cancel stores nothing; the next opening shows the colour last confirmed.
    modal.PushReject(
        [](QDialog &dialog) { static_cast<ColorWizard &>(dialog).pickPaletteSquare(3); });
    PickColor();
    modal.PushReject([&](QDialog &dialog) { codes << static_cast<ColorWizard &>(dialog).code(); });
    PickColor();
    EXPECT_EQ(codes.last(), "#FF8000");

    // An empty "Red" leaves the wizard black.
    WriteSetting("Color Codes", "Red", "");
    modal.PushReject([&](QDialog &dialog) { codes << static_cast<ColorWizard &>(dialog).code(); });
    PickColor();
    // Green still holds 128 from the accepted run, yet the wizard shows plain black: without a red
    // part the other stored parts are not used either.
    EXPECT_EQ(codes.last(), "#000000");
}

TEST_F(InsertMenu, LetterEffectsReworkTheSelection) {
    struct Case {
        const char *id;
        QString text;
        bool upper;
        QString expected;
    };
    // The space between the letters stays bare. In the second row the existing tags are skipped
    // and keep their lowercase, while the new ones follow the uppercase setting. Blinking wraps
    // the selection as a whole, not letter by letter.
    const Case cases[] = {
        {"mnuToolsSelectedTextIndex0", "a b", false,
         "<font size=\"+3\">a</font> <font size=\"+2\">b</font>"},
        {"mnuToolsSelectedTextIndex1", "<b>Hi</b>", true,
         "<b><FONT COLOR=\"#000000\">H</FONT><FONT COLOR=\"#800000\">i</FONT></b>"},
        {"mnuToolsSelectedTextIndex2", "on", false, "<blink>on</blink>"},
        {"mnuToolsSelectedTextIndex2", "on", true, "<BLINK>on</BLINK>"},
    };
    for (bool colored : {false, true}) {
        SetColoredView(colored);
        for (const Case &c : cases) {
            SetUppercase(c.upper);
            SelectAll(c.text);
            Trigger(c.id);
            EXPECT_EQ(box->Text(), c.expected) << c.id << colored;
            // However many letters got tags, a single undo must bring the text back.
            box->Undo();
            EXPECT_EQ(box->Text(), c.text) << "one undo step";
        }
    }
}

TEST_F(InsertMenu, TemplatesWrapTheTextAsOneUndoStep) {
    const QString page = "<html>\r\n<head>\r\n<title>Document Title</title>\r\n</head>\r\n"
                         "<body>\r\n\r\nold\r\n\r\n" +
                         kSignatureLower + "\r\n\r\n</body>\r\n</html>";
    // The frames template puts the old text and the signature into the body within noframes.
    const QString frames = "<html>\r\n<head>\r\n<title>Document Title</title>\r\n</head>\r\n\r\n"
                           "<frameset rows=\"25%,*\">\r\n"
                           "     <frame name=\"\" src=\"\">\r\n"
                           "     <frameset cols=\"25%,*\">\r\n"
                           "          <frame name=\"\" src=\"\">\r\n"
                           "          <frame name=\"\" src=\"\">\r\n"
                           "     </frameset>\r\n\r\n<noframes>\r\n<body>\r\n\r\nold\r\n\r\n" +
                           kSignatureLower +
                           "\r\n\r\n</body>\r\n\r\n</noframes>\r\n</frameset>\r\n</html>";
    for (bool colored : {false, true}) {
        SetColoredView(colored);
        for (const auto &[id, expected] :
             {std::pair{"mnuFastDocument", page}, std::pair{"mnuFastFrame", frames}}) {
            // Only the "l" is selected, but the template goes around the whole text.
            Select("old", 1, 1);
            if (colored)
                ColorAsTag(0, 1); // the old text keeps its own colours
            Trigger(id);
            EXPECT_EQ(box->Text(), expected) << id << colored;
            // Turns an index in Text() into a position in the box: Text() has two characters for a
            // line break, the box counts one. In the page template "old" is at index 66 with 6
            // line breaks before it, so its position is 60.
            const int old = int(box->Text().indexOf("old")) -
                            box->Text().left(box->Text().indexOf("old")).count("\r\n");
            if (colored) {
                EXPECT_EQ(box->ColorAt(0), TagColor());
                // The "o" was given the tag colour before the wrapping and the "l" was not. Both
                // must keep their colour at the new place, which shows that the old text is not
                // coloured afresh.
                EXPECT_EQ(box->ColorAt(old), TagColor()) << id;
                EXPECT_EQ(box->ColorAt(old + 1), QColor(Qt::black)) << id;
            } else {
                EXPECT_EQ(ColorShape(), QString(box->TextLength(), u'.'));
            }
            box->Undo();
            EXPECT_EQ(box->Text(), "old") << id << colored;
        }
    }
}

TEST_F(InsertMenu, WrappingKeepsTheColorsOfEveryLineOfTheOldText) {
    SetColoredView(true);
    Select("ab\ncd", 0, 0);
    ColorAsTag(0, 1);
    // Position 3 is the "c": a and b are 0 and 1, and the line break counts as 2.
    ColorAsTag(3, 1);
    WrapDocumentText(box, {"<x>\n", "\n<y>"});
    // The text put in front is 4 positions long, so the coloured "a" moves from 0 to 4 and the "c"
    // from 3 to 7. The new tags take the first three and last three positions.
    EXPECT_EQ(ColorShape(), "TTT.T..T..TTT");
    box->Undo();
    // The text went in with "\n" but is read back with "\r\n".
    EXPECT_EQ(box->Text(), "ab\r\ncd");
    SetColoredView(false);
    Select("abcd", 0, 0);
    WrapDocumentText(box, {"<x>", "<y>"});
    EXPECT_EQ(box->Text(), "<x>abcd<y>");
    EXPECT_EQ(ColorShape(), "..........");
}

TEST_F(InsertMenu, IncludeTemplateGivesEveryNewDocumentThePageTemplate) {
    // Must be stored before the document is made; the checks are on the new window's own text box,
    // not on the fixture's.
    WriteSetting(setting::IncludeTemplate, true);
    DocumentWindow *fresh = NewDocument();
    EXPECT_EQ(
        fresh->txtHtml()->Text(),
        "<html>\r\n<head>\r\n<title>Document Title</title>\r\n</head>\r\n<body>\r\n\r\n\r\n\r\n" +
            kSignatureLower + "\r\n\r\n</body>\r\n</html>");
    // The template does not count as an edit, so the new document starts out unchanged.
    EXPECT_FALSE(fresh->document()->isChanged());
}

} // namespace
} // namespace tarvane::test
