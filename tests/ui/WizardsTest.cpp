// The code preview window and the page, frame and URL wizards, run through scripted dialogs.

#include "WizardFixture.h"

#include "authoring/CodePreview.h"
#include "core/RememberedEntries.h"
#include "editor/CommandRegistry.h"
#include "platform/Twips.h"
#include "wizards/FrameWizard.h"
#include "wizards/PageWizard.h"
#include "wizards/UrlWizard.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace tarvane::test {
namespace {

using Wizards = WizardTest;

TEST_F(Wizards, CodePreviewCaptionTextAndResizeRules) {
    // The script is queued first, because ShowCodePreview() runs the dialog and comes back when it
    // has been closed.
    modal.PushScript([](QDialog &dialog) {
        auto *text = dialog.findChild<QPlainTextEdit *>("txtPreview");
        auto *done = dialog.findChild<QPushButton *>("cmdDone");
        ASSERT_TRUE(text && done);
        EXPECT_EQ(dialog.windowTitle(), "Tarvane Web Editor  List Preview.");
        // The code is passed with CR LF line ends, but a plain text edit gives its text back with
        // bare line feeds.
        EXPECT_EQ(text->toPlainText(), "<ul>\n<li>a\n</ul>");
        EXPECT_EQ(text->palette().color(QPalette::Base), QColor(192, 192, 192));
        EXPECT_EQ(done->text(), "&Done");
        // Both measures are below the smallest size allowed, so the dialog must stop at 1000 by
        // 885 twips.
        dialog.resize(TwipsToPixels(300), TwipsToPixels(400));
        QApplication::processEvents();
        EXPECT_EQ(dialog.width(), TwipsToPixels(1000));
        EXPECT_EQ(dialog.height(), TwipsToPixels(885));
        // The button area takes 885 twips of the height, so at the smallest size nothing is left
        // for the text. At 3000 twips below, the text gets the other 2115.
        EXPECT_EQ(text->height(), 0);
        EXPECT_TRUE(done->isVisible());
        EXPECT_EQ(done->y(), TwipsToPixels(90));
        dialog.resize(TwipsToPixels(6000), TwipsToPixels(3000));
        QApplication::processEvents();
        EXPECT_EQ(text->width(), dialog.width());
        EXPECT_EQ(text->height(), TwipsToPixels(3000 - 885));
        // Halving whole pixels can round either way, hence the tolerance of one.
        EXPECT_NEAR(done->x() + done->width() / 2, dialog.width() / 2, 1);
        done->click();
    });
    ShowCodePreview("<ul>\r\n<li>a\r\n</ul>", "List Preview.");
    ASSERT_EQ(modal.runs.size(), 1);
    // Done only closes the window, so the run ends as rejected although nothing was cancelled.
    EXPECT_EQ(modal.runs[0].result, QDialog::Rejected);
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(Wizards, UrlWizardComposesRemembersAndReplacesTheSelection) {
    modal.PushAccept([](QDialog &dialog) {
        auto &wizard = static_cast<UrlWizard &>(dialog);
        EXPECT_EQ(wizard.txtURL()->text(), "http://");
        EXPECT_EQ(wizard.lblURL(1)->text(), "Server:");
        wizard.cboServer()->setEditText("server");
        wizard.cboPort()->setEditText("8080");
        wizard.cboDirectory()->setEditText("docs");
        wizard.cboFile()->setEditText("index.html");
        wizard.cboTarget()->setEditText("top");
        // The wizard puts in the separators itself: a colon before the port, slashes around the
        // directory and a # before the target.
        EXPECT_EQ(wizard.txtURL()->text(), "http://server:8080/docs/index.html#top");
        // Changing the resource alters the label and the parts in use. For "News:" the port is
        // hidden and left out of the address, but its text stays in the field.
        wizard.cboResource()->setEditText("News:");
        EXPECT_EQ(wizard.lblURL(1)->text(), "Group:");
        EXPECT_TRUE(wizard.cboPort()->isHidden());
        EXPECT_EQ(wizard.txtURL()->text(), "News:server");
        wizard.cboResource()->setEditText("mailto:");
        EXPECT_EQ(wizard.lblURL(1)->text(), "Address:");
        wizard.cboServer()->setEditText("someone");
        EXPECT_EQ(wizard.txtURL()->text(), "mailto:someone");
    });
    SetColoredView(true);
    // Selects the single x between the quotes, at position 9, which the address from the wizard is
    // to replace.
    Select("<a href=\"x\">", 9, 1);
    Trigger("mnuToolsURL");
    EXPECT_EQ(box->Text(), "<a href=\"mailto:someone\">");
    // The inserted "mailto:someone" is 14 characters long and starts where the x stood, so these
    // 14 places must carry no colour.
    EXPECT_EQ(ColorShape().mid(9, 14), QString(14, u'.')) << "no colouring";
    EXPECT_EQ(modal.runs.at(0).title, "URL Wizard.");
    // Hidden lists are remembered too.
    EXPECT_EQ(LoadRememberedEntries("Server"), QStringList({"someone"}));
    EXPECT_EQ(LoadRememberedEntries("Port"), QStringList({"8080"}));
    EXPECT_EQ(LoadRememberedEntries("Target"), QStringList({"top"}));

    // The next opening offers them; Cancel changes nothing and returns "".
    modal.PushReject([](QDialog &dialog) {
        auto &wizard = static_cast<UrlWizard &>(dialog);
        EXPECT_EQ(wizard.cboServer()->count(), 1);
        EXPECT_EQ(wizard.cboServer()->itemText(0), "someone");
        // Remembered entries are offered in the list, but the field itself starts empty.
        EXPECT_EQ(wizard.cboServer()->currentText(), "");
        EXPECT_EQ(wizard.cboResource()->count(), 8);
        wizard.cboServer()->setEditText("other");
    });
    EXPECT_EQ(RunUrlWizard(), "");
    // Tells whether the last run ended with Ok, apart from the text that came back.
    EXPECT_FALSE(UrlWizardAccepted());
    EXPECT_EQ(LoadRememberedEntries("Server"), QStringList({"someone"}));
    // Closing the window by its frame has to act like Cancel: the document keeps the address from
    // the first run.
    modal.PushScript([](QDialog &dialog) { dialog.close(); });
    Trigger("mnuToolsURL");
    EXPECT_EQ(box->Text(), "<a href=\"mailto:someone\">");
    EXPECT_FALSE(modal.AnyUnexpected());
}

// A list completes what is typed from its items in any case, but the typed letters stay as
// typed: while typing, after Backspace, on leaving the field and on Enter.
TEST_F(Wizards, UrlWizardKeepsTheTypedCaseOfACompletedEntry) {
    // The entry must be in the settings before the wizard opens, so that its server list can offer
    // it.
    ChangeSettings([](SettingsEdit &edit) { AddRememberedEntry(edit, "Server", "example.org"); });
    modal.PushScript([](QDialog &dialog) {
        auto &wizard = static_cast<UrlWizard &>(dialog);
        // Keyboard focus takes effect in the active window, and the checks below depend on which
        // field has it.
        QApplication::setActiveWindow(&dialog);
        QComboBox *resource = wizard.cboResource();
        QLineEdit *edit = resource->lineEdit();
        resource->setFocus();
        // The field already holds a resource, so its text is selected for the first key to replace
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, "NE");
        // The two typed letters stay in capitals and the rest comes from the item "news:". That
        // rest is selected, with the cursor at 2, so the next key typed writes over it.
        EXPECT_EQ(edit->text(), "NEws:");
        EXPECT_EQ(edit->selectedText(), "ws:");
        EXPECT_EQ(edit->cursorPosition(), 2);
        // The label follows the completed text in any letter case, even before the user has
        // accepted the completion.
        EXPECT_EQ(wizard.lblURL(1)->text(), "Group:");
        EXPECT_EQ(wizard.txtURL()->text(), "NEws:");
        // Backspace takes the completion away and does not bring it back.
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), "NE");
        // After "NEws" both news items still fit; the r leaves "newsrc:", which supplies the
        // selected "c:".
        QTest::keyClicks(edit, "wsr");
        EXPECT_EQ(edit->text(), "NEwsrc:");
        EXPECT_EQ(edit->selectedText(), "c:");

        edit->selectAll();
        QTest::keyClicks(edit, "News:");
        EXPECT_EQ(edit->text(), "News:");
        // Leaving the field keeps the typed spelling, though "news:" is an item.
        wizard.cboServer()->setFocus();
        EXPECT_TRUE(wizard.cboServer()->hasFocus());
        EXPECT_EQ(resource->currentText(), "News:");

        // Remembered entries complete the same way.
        QLineEdit *server = wizard.cboServer()->lineEdit();
        QTest::keyClicks(server, "EX");
        EXPECT_EQ(server->text(), "EXample.org");
        EXPECT_EQ(server->selectedText(), "ample.org");
        // Delete removes the selected "ample.org" and leaves "EX", so the capitals typed next make
        // up the rest of the name.
        QTest::keyClick(server, Qt::Key_Delete);
        QTest::keyClicks(server, "AMPLE.ORG");

        // Enter keeps the text as well, and presses Ok.
        resource->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(resource->currentText(), "News:");
    });
    // Both fields come back with the letters as typed, although their lists hold the same entries
    // in small letters.
    EXPECT_EQ(RunUrlWizard(), "News:EXAMPLE.ORG");
    EXPECT_EQ(modal.runs.at(0).result, QDialog::Accepted);
    EXPECT_FALSE(modal.AnyUnexpected());
}

// The cast is not checked, so the dialog passed in must really be a page wizard.
PageWizard &Page(QDialog &dialog) {
    return static_cast<PageWizard &>(dialog);
}

TEST_F(Wizards, PageWizardPreviewThenNewDocument) {
    PreviewLog previews;
    modal.PushAccept([&](QDialog &dialog) {
        Type(dialog, "txtTitle", "Home");
        Type(dialog, "txtKeywords", "k1, k2");
        Child<QComboBox>(dialog, "cboStyles")->setCurrentIndex(5);
        Child<QRadioButton>(dialog, "optSigNo")->setChecked(true);
        // The preview opens while the wizard is still running, so its script is queued from inside
        // the wizard's own script, just before the click.
        modal.PushScript(previews.script());
        Click(dialog, "cmdPreview");
        EXPECT_TRUE(dialog.isVisible()) << "the wizard stays open";
    });
    // The wizard makes a new document here, so this text must still be there unchanged at the end.
    Select("untouched", 0, 0);
    Trigger("mnuToolsDocument");
    const QString head = "<html>\r\n<head>\r\n<title>Home</title>\r\n"
                         "<meta name=\"keywords\" content=\"k1, k2\">\r\n</head>\r\n"
                         "<body bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#FFFF00\" "
                         "vlink=\"#C0C0C0\" alink=\"#C0FFC0\">\r\n";
    ASSERT_EQ(previews.texts.size(), 1);
    EXPECT_EQ(previews.captions[0], "Tarvane Web Editor  Page Preview");
    // The preview marks the place of the body text with a comment, which the new document further
    // down does not contain. The line ends are changed because the text box returns bare line
    // feeds.
    EXPECT_EQ(previews.texts[0], QString(head + "\r\n<!-- Document Text goes here -->\r\n\r\n"
                                                "</body>\r\n</html>")
                                     .replace("\r\n", "\n"));
    EXPECT_EQ(box->Text(), "untouched");
    DocumentWindow *made = ActiveDocument();
    // If no new window had been made, the next check would read the old document, so the test
    // stops here.
    ASSERT_NE(made, window);
    EXPECT_EQ(made->txtHtml()->Text(), head + "\r\n</body>\r\n</html>");
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(Wizards, PageWizardWrapsTheActiveDocumentWithTheSignature) {
    // Starts from false, so that the true read at the end can only come from the click on the
    // option.
    WriteSetting(setting::IncludePersonal, false);
    modal.PushAccept([&](QDialog &dialog) {
        // With this box cleared, the page is written around the text of the active document
        // instead of into a new one.
        Child<QCheckBox>(dialog, "chkNew")->setChecked(false);
        Child<QRadioButton>(dialog, "optSigPersonal")->click(); // stores "Include Personal"
    });
    // The script queued above has not run yet; it does so on Trigger(), so the name and the tag
    // case set here still reach the wizard.
    WriteSetting(setting::PersonalName, QStringLiteral("Ann"));
    SetUppercase(true);
    Select("", 0, 0);
    Trigger("mnuToolsDocument");
    EXPECT_EQ(ReadSetting(setting::IncludePersonal), true);
    // Both dates are the same because they come from the scripted clock, which stands at 20:50 on
    // December 7, 1958.
    EXPECT_EQ(box->Text(), "<HTML>\r\n<HEAD>\r\n<TITLE>Page Title</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                           "\r\n\r\n\r\n<CENTER><HR><ADDRESS>\r\n"
                           "This page is maintained by Ann<BR>\r\n"
                           "Created: Sunday, December 07, 1958 - 08:50 PM<BR>\r\n"
                           "Last Updated: Sunday, December 07, 1958 - 08:50 PM\r\n"
                           "</ADDRESS></CENTER>\r\n\r\n</BODY>\r\n</HTML>");
    // The whole page went in as one step, so a single Undo empties the document again.
    box->Undo();
    EXPECT_EQ(box->Text(), "");
}

// Each sample of the colour scheme shows its whole text inside the sample area.
TEST_F(Wizards, PageWizardSamplesShowTheirWholeText) {
    modal.PushReject([&](QDialog &dialog) {
        auto *area = Child<QLabel>(dialog, "lblBackground");
        ASSERT_NE(area, nullptr);
        struct Case {
            const char *name, *text;
        };
        const Case cases[] = {{"lblText", "Text"},
                              {"lblUnvisited", "Unvisited Links"},
                              {"lblVisited", "Visited Links"},
                              {"lblActive", "Active Links"}};
        for (const Case &c : cases) {
            auto *sample = Child<QLabel>(dialog, c.name);
            ASSERT_NE(sample, nullptr) << c.name;
            EXPECT_EQ(sample->text(), c.text);
            EXPECT_TRUE(sample->isVisible()) << c.name;
            // The width the text needs in the sample's own font. The label must offer at least
            // this inside its frame, or letters would be cut off.
            const int needed = sample->fontMetrics().horizontalAdvance(sample->text());
            EXPECT_GE(sample->contentsRect().width(), needed) << c.name;
            EXPECT_GE(sample->contentsRect().height(), sample->fontMetrics().height()) << c.name;
            // Brings the sample into the coordinates of the area; mapTo() requires the area to be
            // a parent of the sample, directly or further up.
            const QRect inArea(sample->mapTo(area, QPoint(0, 0)), sample->size());
            EXPECT_TRUE(area->contentsRect().contains(inArea)) << c.name;
            EXPECT_TRUE(
                dialog.rect().contains(QRect(area->mapTo(&dialog, QPoint(0, 0)), area->size())));
        }
    });
    Trigger("mnuToolsDocument");
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(Wizards, PageWizardSchemeColorsAndStyles) {
    modal.PushReject([&](QDialog &dialog) {
        PageWizard &wizard = Page(dialog);
        auto *styles = Child<QComboBox>(dialog, "cboStyles");
        EXPECT_EQ(styles->currentText(), "Default");
        styles->setCurrentIndex(2); // "Style 1"
        EXPECT_EQ(Child<QLabel>(dialog, "lblBackSet")->text(), "#00009C");
        EXPECT_EQ(Child<QLabel>(dialog, "lblActiveset")->text(), "Default");
        // The same colour as the text "#00009C" above: hexadecimal 9C is 156.
        EXPECT_EQ(Child<QLabel>(dialog, "lblBackground")->palette().color(QPalette::Window),
                  QColor(0, 0, 156));
        EXPECT_EQ(Child<QLabel>(dialog, "lblText")->palette().color(QPalette::WindowText),
                  QColor(207, 181, 59));

        // A cancelled colour changes nothing.
        modal.PushReject({});
        Click(dialog, "cmdActive");
        EXPECT_EQ(styles->currentText(), "Style 1");
        EXPECT_EQ(Child<QLabel>(dialog, "lblActiveset")->text(), "Default");

        // A picked colour switches the list to "Custom" and keeps the other entries.
        modal.PushAccept(
            [](QDialog &color) { color.findChild<QPushButton *>("lblColor2")->click(); });
        Click(dialog, "cmdActive");
        EXPECT_EQ(styles->currentText(), "Custom");
        // The picked colour is (128, 64, 64), which is 80, 40 and 40 in hexadecimal. The
        // background checked next must keep its value from "Style 1".
        EXPECT_EQ(Child<QLabel>(dialog, "lblActiveset")->text(), "#804040");
        EXPECT_EQ(Child<QLabel>(dialog, "lblBackSet")->text(), "#00009C");
        EXPECT_EQ(Child<QLabel>(dialog, "lblActive")->palette().color(QPalette::WindowText),
                  QColor(128, 64, 64));
        // The active link colour is the last of the five, at index 4.
        EXPECT_EQ(wizard.options().colors[4], "#804040");

        // The background entry colours the sample area.
        modal.PushAccept(
            [](QDialog &color) { color.findChild<QPushButton *>("lblColor4")->click(); });
        Click(dialog, "cmdBack");
        EXPECT_EQ(Child<QLabel>(dialog, "lblBackground")->palette().color(QPalette::Window),
                  QColor(255, 255, 0));

        // Going back to the first entry drops the picked colours and restores the default scheme
        // in full.
        styles->setCurrentIndex(0);
        EXPECT_EQ(wizard.scheme(), DefaultPageScheme());
    });
    Trigger("mnuToolsDocument");
    EXPECT_EQ(box->Text(), "");
    // Four dialogs ran: the wizard, one cancelled colour and two picked ones.
    EXPECT_EQ(modal.runs.size(), 4);
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(Wizards, ToolbarButtonsOpenTheWizards) {
    // One answer for each of the two wizards opened below.
    modal.PushReject({});
    modal.PushReject({});
    ASSERT_TRUE(Commands().run("tbPageWiz", {window}));
    ASSERT_TRUE(Commands().run("tbFrameWiz", {window}));
    ASSERT_EQ(modal.runs.size(), 2);
    EXPECT_EQ(modal.runs[0].title, "Page Wizard");
    EXPECT_EQ(modal.runs[1].title, "Frames Wizard");
    // The page wizard button is disabled when no document window is given, and the frame wizard
    // button is enabled with one.
    EXPECT_FALSE(Commands().find("tbPageWiz")->enabled({}));
    EXPECT_TRUE(Commands().find("tbFrameWiz")->enabled({window}));
}

TEST_F(Wizards, FrameWizardPreviewOkAndTheHiddenThirdFrame) {
    PreviewLog previews;
    modal.PushAccept([&](QDialog &dialog) {
        auto &wizard = static_cast<FrameWizard &>(dialog);
        // The wizard opens with a layout of two frames, so the group of the third one is hidden at
        // first.
        EXPECT_EQ(wizard.chosenLayout(), 1);
        EXPECT_TRUE(Child<QGroupBox>(dialog, "fraFrame2")->isHidden());
        dialog.findChild<FrameLayoutPicture *>("picFrame2")->clicked();
        EXPECT_EQ(wizard.chosenLayout(), 3);
        EXPECT_FALSE(Child<QGroupBox>(dialog, "fraFrame2")->isHidden());
        TypeIn(dialog, "cboURL0", "a.htm");
        TypeIn(dialog, "cboURL1", "b.htm");
        TypeIn(dialog, "cboURL2", "c.htm");
        Type(dialog, "txtName0", "left");
        // The scroll bar and its text box show the same number. In the preview this 30 leaves the
        // left column with cols="70%,*".
        Child<QScrollBar>(dialog, "hsbSizeb")->setValue(30);
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtSizeB")->text(), "30");
        // The preview is taken while three frames are chosen, so it holds a frameset inside
        // another. The code inserted on Ok is for the two frames chosen afterwards.
        modal.PushScript(previews.script());
        Click(dialog, "cmdPreview");
        // Back to two frames: the third frame's text stays and is still remembered.
        dialog.findChild<FrameLayoutPicture *>("picFrame3")->clicked();
        EXPECT_TRUE(Child<QGroupBox>(dialog, "fraFrame2")->isHidden());
        EXPECT_TRUE(Child<QScrollBar>(dialog, "hsbSizeb")->isHidden());
        // Without borders the frames cannot be resized either: the box is cleared and locked, and
        // both frames below get "noresize".
        Child<QCheckBox>(dialog, "chkBorder")->setChecked(false);
        EXPECT_FALSE(Child<QCheckBox>(dialog, "chkResize")->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(dialog, "chkResize")->isEnabled());
    });
    Select("text", 0, 0);
    Trigger("mnuToolsFrame");
    ASSERT_EQ(previews.texts.size(), 1);
    EXPECT_EQ(previews.captions[0], "Tarvane Web Editor  Frames Code Preview.");
    EXPECT_TRUE(previews.texts[0].contains("<frameset cols=\"70%,*\" border=\"yes\">\n"
                                           "        <frameset rows=\"50%,*\" border=\"yes\">\n"
                                           "                <frame src=\"a.htm\" name=\"left\""))
        << previews.texts[0].toStdString();
    // The third address is missing here since its frame is hidden, and the text the document had
    // now stands between the NOFRAMES tags.
    EXPECT_EQ(box->Text(),
              "<html>\r\n<head>\r\n<title>Page Title</title>\r\n</head>\r\n"
              "<frameset rows=\"50%,*\" border=\"no\">\r\n"
              "        <frame src=\"a.htm\" name=\"left\" scrolling=\"auto\" noresize>\r\n"
              "     <frame src=\"b.htm\" name=\"\" scrolling=\"auto\" noresize>\r\n\r\n<noframes>"
              "\r\n\r\n<!--  Code for Non-Frame Browsers goes between NOFRAMES Tags -->\r\n\r\n"
              "text\r\n\r\n</noframes>\r\n</frameset>\r\n</html>");
    // The addresses are listed with the last field first, and c.htm is among them although its
    // frame was hidden at Ok.
    EXPECT_EQ(LoadRememberedEntries("Remote Hyperlinks"), QStringList({"c.htm", "b.htm", "a.htm"}));
    box->Undo();
    EXPECT_EQ(box->Text(), "text");

    // The next opening offers the remembered addresses; Cancel changes nothing.
    modal.PushReject([](QDialog &dialog) {
        auto *url = dialog.findChild<QComboBox *>("cboURL1");
        ASSERT_NE(url, nullptr);
        // The list offers the three addresses of the first run, while the field itself starts
        // empty.
        EXPECT_EQ(url->count(), 3);
        EXPECT_EQ(url->currentText(), "");
    });
    Trigger("mnuToolsFrame");
    EXPECT_EQ(box->Text(), "text");
    EXPECT_FALSE(modal.AnyUnexpected());
}

// A layout of two frames hides the third frame's group and the wizard narrows; of three, it
// widens again. Either way it is centred over the main frame at its new size at once.
TEST_F(Wizards, FrameWizardIsCentredAgainAfterEachLayoutChange) {
    const QRect main = frame->frameGeometry();
    const QPoint mainCentre(main.left() + main.width() / 2, main.top() + main.height() / 2);
    const auto expectCentred = [&](const QDialog &dialog) {
        const QPoint centre(dialog.x() + dialog.width() / 2, dialog.y() + dialog.height() / 2);
        // Halving odd sizes can shift a centre by one pixel, so that much is allowed.
        EXPECT_LE(std::abs(centre.x() - mainCentre.x()), 1);
        EXPECT_LE(std::abs(centre.y() - mainCentre.y()), 1);
    };
    modal.PushReject([&](QDialog &dialog) {
        expectCentred(dialog); // as it opens
        // The layouts alternate between three and two frames, so each click changes the width and
        // the wizard has to be placed anew.
        const struct {
            const char *picture;
            bool three;
        } steps[] = {
            {"picFrame1", true}, {"picFrame3", false}, {"picFrame5", true}, {"picFrame0", false}};
        int twoFramesWidth = 0;
        int threeFramesWidth = 0;
        for (const auto &step : steps) {
            SCOPED_TRACE(step.picture);
            dialog.findChild<FrameLayoutPicture *>(step.picture)->clicked();
            (step.three ? threeFramesWidth : twoFramesWidth) = dialog.width();
            expectCentred(dialog);
            // Nothing resizes it later without centring it again.
            const QRect placed = dialog.geometry();
            // Runs layout work that is still waiting. If the resize happened only now, the
            // geometry would no longer match the one noted right after the click.
            QApplication::processEvents();
            EXPECT_EQ(dialog.geometry(), placed);
        }
        // Confirms that the width really changed; otherwise the centring checks would have shown
        // little.
        EXPECT_LT(twoFramesWidth, threeFramesWidth);
    });
    Trigger("mnuToolsFrame");
}

TEST_F(Wizards, FrameWizardUrlButtonFillsItsField) {
    modal.PushReject([&](QDialog &dialog) {
        // The URL wizard opens on top of the frame wizard, so its answer is queued inside the
        // script of the outer one.
        modal.PushAccept(
            [](QDialog &url) { static_cast<UrlWizard &>(url).cboServer()->setEditText("host"); });
        Click(dialog, "cmdURL1");
        // A server alone still gives a complete address, with the resource before it and a slash
        // after it.
        EXPECT_EQ(Child<QComboBox>(dialog, "cboURL1")->currentText(), "http://host/");
        // The cancelled URL wizard returns an empty text, which must not overwrite the address
        // already in the field.
        modal.PushReject({});
        Click(dialog, "cmdURL1");
        EXPECT_EQ(Child<QComboBox>(dialog, "cboURL1")->currentText(), "http://host/");
    });
    Trigger("mnuToolsFrame");
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(Wizards, FrameWizardAddressListsKeepTheTypedCase) {
    ChangeSettings([](SettingsEdit &edit) {
        AddRememberedEntry(edit, "Remote Hyperlinks", "http://example.org/");
    });
    modal.PushReject([&](QDialog &dialog) {
        QApplication::setActiveWindow(&dialog);
        auto *address = Child<QComboBox>(dialog, "cboURL0");
        ASSERT_NE(address, nullptr);
        address->setFocus();
        QTest::keyClicks(address->lineEdit(), "HTTP://EX");
        // The typed part keeps its capitals and the remembered address supplies "ample.org/".
        // Delete then removes that part, so the rest can be typed in capitals as well.
        EXPECT_EQ(address->currentText(), "HTTP://EXample.org/");
        QTest::keyClick(address->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(address->lineEdit(), "AMPLE.ORG/");
        Child<QComboBox>(dialog, "cboURL1")->setFocus();
        // Makes sure the field was really left, as the next check is about what leaving it does to
        // the text.
        EXPECT_FALSE(address->hasFocus());
        EXPECT_EQ(address->currentText(), "HTTP://EXAMPLE.ORG/");
    });
    Trigger("mnuToolsFrame");
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(Wizards, FrameWizardBrowseButtonWritesTheFilesReference) {
    // The file name has a blank in it, and the reference in the address field must keep that
    // blank.
    QFile page(dir.filePath("side bar.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // The open dialog gives these results in order: the file for the first click, then no value,
    // which stands for Cancel.
    dialogs.openResults.enqueue(page.fileName());
    dialogs.openResults.enqueue(std::nullopt);
    modal.PushReject([&](QDialog &dialog) {
        Click(dialog, "cmdBrowse0");
        EXPECT_EQ(Child<QComboBox>(dialog, "cboURL0")->currentText(), "side bar.htm");
        // Cancel in the open dialog leaves the address as it was.
        Click(dialog, "cmdBrowse0");
        EXPECT_EQ(Child<QComboBox>(dialog, "cboURL0")->currentText(), "side bar.htm");
    });
    Trigger("mnuToolsFrame");
    // Both clicks must have reached the open dialog; without the second request, the unchanged
    // address would prove nothing about Cancel.
    ASSERT_EQ(dialogs.fileRequests.size(), 2);
    EXPECT_EQ(dialogs.fileRequests[0].request.title, "Browse");
    EXPECT_EQ(dialogs.fileRequests[0].request.filterIndex, 1);
    EXPECT_FALSE(modal.AnyUnexpected());
    EXPECT_FALSE(dialogs.AnyUnexpected());
}

} // namespace
} // namespace tarvane::test
