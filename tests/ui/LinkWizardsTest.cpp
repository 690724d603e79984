// The remote hyperlink, target and local hyperlink wizards, filled through the scripted
// modal runner, and the remembered lists they share.

#include "WizardFixture.h"

#include "core/RememberedEntries.h"
#include "editor/CommandRegistry.h"
#include "editor/LocalFiles.h"
#include "wizards/HyperlinkWizard.h"
#include "wizards/TargetWizard.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QTextDocument>

namespace tarvane::test {
namespace {

// Opens the link wizards by menu item, toolbar command or shortcut-bearing action, and checks what
// they leave in the text box, the undo stack, the settings and the remembered lists. A test queues
// its script on modal first and triggers the command afterwards, because the script runs while the
// dialog is open and has to end it by clicking a button or through PushAccept or PushReject.
// Dialogs opened from inside a wizard take scripts that the outer script queues just before its
// click. The closing AnyUnexpected checks catch dialogs that no script was waiting for. A null
// combo gives an empty list here, so a missing field fails a comparison with names instead of
// crashing.
QStringList ComboItems(QComboBox *combo) {
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The first two hyperlink tests share this input, so the difference between their results comes
// from the options panel being hidden or shown.
class LinkWizards : public WizardTest {
protected:
    static void FillEveryField(QDialog &dialog) {
        TypeIn(dialog, "cboLink", "a.htm");
        TypeIn(dialog, "cboTarget", "_top");
        TypeIn(dialog, "cboImage", "b.gif");
        if (QCheckBox *bold = Child<QCheckBox>(dialog, "chkBold"))
            bold->setChecked(true);
    }
};

// Target, image and bold are filled in while the panel is hidden, and the tag must still carry the
// address alone.
TEST_F(LinkWizards, HyperlinkWithThePanelHiddenIgnoresItsOptions) {
    SetUppercase(true);
    // Start 3 and length 4 select "Home", which the wizard shows in txtHighlight and wraps in the
    // link.
    Select("go Home now", 3, 4);
    // With the undo history emptied here, the single undo further down can only take back what the
    // wizard did, so it also proves that the insertion is one undo step.
    box->ClearUndo();
    modal.PushScript([&](QDialog &dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtHighlight")->text(), "Home");
        EXPECT_EQ(Child<QPushButton>(dialog, "cmdMore")->text(), "More >>");
        EXPECT_TRUE(Child<QGroupBox>(dialog, "fraOptions")->isHidden());
        EXPECT_EQ(ComboItems(Child<QComboBox>(dialog, "cboTarget")),
                  QStringList({"_top", "_parent", "_blank", "_self"}));
        EXPECT_EQ(Child<QComboBox>(dialog, "cboTarget")->currentText(), "");
        FillEveryField(dialog);
        Click(dialog, "cmdOk");
    });
    Trigger("mnuToolsRemote");
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(modal.runs[0].title, "Remote Hyperlink Wizard.");
    EXPECT_EQ(box->Text(), "go <A HREF=\"a.htm\">Home</A> now");
    // Both addresses are remembered even though the image was not written; a fresh section
    // gets all ten keys.
    EXPECT_EQ(LoadRememberedEntries("Remote Hyperlinks"), QStringList({"a.htm"}));
    EXPECT_EQ(LoadRememberedEntries("Inline Images"), QStringList({"b.gif"}));
    // FindSetting returns an optional, so comparing with an empty string tells a key written empty
    // from a key that does not exist.
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(Settings().FindSetting("Remote Hyperlinks", QString("Item%1").arg(n)),
                  std::optional<QString>(""))
            << n;
    // The panel was still hidden when OK was clicked, and that state is what gets stored for the
    // next opening.
    EXPECT_TRUE(ReadSetting(setting::HyperlinkWizardLess));
    box->TextDocument()->undo();
    EXPECT_EQ(box->Text(), "go Home now");
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(LinkWizards, HyperlinkWithEveryOptionInColouredViewAndThePanelRemembered) {
    SetColoredView(true);
    Select("Home", 0, 4);
    box->ClearUndo();
    modal.PushScript([&](QDialog &dialog) {
        auto *more = Child<QPushButton>(dialog, "cmdMore");
        // The height has to be read before the click, while the panel is hidden, to have something
        // to compare the expanded size hint with.
        const int lessHeight = dialog.sizeHint().height();
        more->click();
        EXPECT_EQ(more->text(), "<< Less");
        EXPECT_FALSE(Child<QGroupBox>(dialog, "fraOptions")->isHidden());
        EXPECT_GT(dialog.sizeHint().height(), lessHeight);
        FillEveryField(dialog);
        Click(dialog, "cmdOk");
    });
    // The toolbar command is run through the registry with the window as its argument, which
    // reaches the same wizard as the Tools item.
    ASSERT_TRUE(Commands().run("tbRemoteWiz", {window}));
    const QString link = "<b><a href=\"a.htm\" target=\"_top\"><img src=\"b.gif\">Home</a></b>";
    EXPECT_EQ(box->Text(), link);
    // T stands for a character coloured as a tag. The opening tags take 3 + 30 + 17 = 50
    // characters, "Home" gives the four dots, and the two closing tags take 4 + 4 = 8.
    EXPECT_EQ(ColorShape(), QString(50, u'T') + "...." + QString(8, u'T'));
    EXPECT_FALSE(ReadSetting(setting::HyperlinkWizardLess));
    box->TextDocument()->undo();
    EXPECT_EQ(box->Text(), "Home");

    // The next opening shows the panel and offers the remembered addresses.
    modal.PushScript([&](QDialog &dialog) {
        EXPECT_EQ(Child<QPushButton>(dialog, "cmdMore")->text(), "<< Less");
        EXPECT_FALSE(Child<QGroupBox>(dialog, "fraOptions")->isHidden());
        EXPECT_EQ(ComboItems(Child<QComboBox>(dialog, "cboLink")), QStringList({"a.htm"}));
        EXPECT_EQ(ComboItems(Child<QComboBox>(dialog, "cboImage")), QStringList({"b.gif"}));
        Click(dialog, "cmdCancel");
    });
    Trigger("mnuToolsRemote");
    EXPECT_EQ(box->Text(), "Home");
    EXPECT_FALSE(modal.AnyUnexpected());
}

// The selected text must come back between the tags with its CR LF pair intact, neither joined
// into one line nor reduced to a bare LF.
TEST_F(LinkWizards, HyperlinkKeepsTheLineBreaksOfItsText) {
    SelectAll("one\r\ntwo");
    modal.PushScript([&](QDialog &dialog) {
        TypeIn(dialog, "cboLink", "x.htm");
        Click(dialog, "cmdOk");
    });
    Trigger("mnuToolsRemote");
    EXPECT_EQ(box->Text(), "<a href=\"x.htm\">one\r\ntwo</a>");
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(LinkWizards, HyperlinkPreviewAndCancelChangeNothing) {
    Select("one two", 4, 3);
    PreviewLog previews;
    modal.PushScript([&](QDialog &dialog) {
        TypeIn(dialog, "cboLink", "x.htm");
        // Preview opens a second modal dialog while the wizard is still running, so its script
        // must be queued before the click that opens it.
        modal.PushScript(previews.script());
        Click(dialog, "cmdPreview");
        Click(dialog, "cmdCancel");
    });
    Trigger("mnuToolsRemote");
    EXPECT_EQ(previews.captions, QStringList({"Tarvane Web Editor  Hyperlink Preview."}));
    EXPECT_EQ(previews.texts, QStringList({"<a href=\"x.htm\">two</a>"}));
    EXPECT_EQ(box->Text(), "one two");
    // The selection must survive as well as the text: start 4 and length 3 still cover "two".
    EXPECT_EQ(box->SelStart(), 4);
    EXPECT_EQ(box->SelLength(), 3);
    // Preview built a tag from x.htm, but an address is remembered on OK, not on Preview or
    // Cancel.
    EXPECT_EQ(LoadRememberedEntries("Remote Hyperlinks"), QStringList());
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(LinkWizards, HyperlinkUrlAndBrowseButtonsFillTheirLists) {
    const QString page = dir.filePath("my page.htm");
    const QString picture = dir.filePath("pic.gif");
    for (const QString &path : {page, picture}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The file dialog answers are used up in the order of the Browse clicks: the page for the
    // first link browse, a cancel for the second, and the picture for the image browse.
    dialogs.openResults.enqueue(page);
    dialogs.openResults.enqueue(std::nullopt);
    dialogs.openResults.enqueue(picture);
    modal.PushReject([&](QDialog &dialog) {
        auto *link = Child<QComboBox>(dialog, "cboLink");
        auto *image = Child<QComboBox>(dialog, "cboImage");
        modal.PushAccept([](QDialog &url) { TypeIn(url, "cboServer", "host"); });
        Click(dialog, "cmdURL");
        EXPECT_EQ(link->currentText(), "http://host/");
        // An empty script that rejects stands for a user who opens the URL wizard and cancels it
        // at once.
        modal.PushReject({});
        Click(dialog, "cmdURL");
        EXPECT_EQ(link->currentText(), "http://host/") << "a cancelled URL wizard changes nothing";
        Click(dialog, "cmdBrowse");
        EXPECT_EQ(link->currentText(), MakeFileReference(page));
        EXPECT_EQ(link->currentText(), "my page.htm");
        Click(dialog, "cmdBrowse");
        EXPECT_EQ(link->currentText(), "my page.htm") << "a cancelled file dialog changes nothing";
        modal.PushAccept([](QDialog &url) { TypeIn(url, "cboFile", "i.png"); });
        Click(dialog, "cmdImageURL");
        EXPECT_EQ(image->currentText(), "http://i.png");
        Click(dialog, "cmdImageBrowse");
        EXPECT_EQ(image->currentText(), "pic.gif");
    });
    Trigger("mnuToolsRemote");
    // The cancelled request counts too, so the image browse is the third request, at index 2. The
    // link browse starts on filter 1 and the image browse on filter 2.
    ASSERT_EQ(dialogs.fileRequests.size(), 3);
    EXPECT_EQ(dialogs.fileRequests[0].request.filterIndex, 1);
    EXPECT_EQ(dialogs.fileRequests[2].request.filterIndex, 2);
    EXPECT_FALSE(modal.AnyUnexpected());
    EXPECT_FALSE(dialogs.AnyUnexpected());
}

TEST_F(LinkWizards, ATargetNamedInOneWizardIsOfferedInTheOther) {
    SetUppercase(true);
    Select("Top of page", 0, 3);
    box->ClearUndo();
    modal.PushScript([&](QDialog &dialog) {
        // Nothing has been remembered yet, so the list starts empty; the name typed here is what
        // the local hyperlink wizard must offer later.
        EXPECT_EQ(ComboItems(Child<QComboBox>(dialog, "cboTarget")), QStringList());
        TypeIn(dialog, "cboTarget", "start");
        Click(dialog, "cmdOk");
    });
    Trigger("mnuToolsTarget");
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(modal.runs[0].title, "Target Wizard.");
    EXPECT_EQ(box->Text(), "<A NAME=\"start\">Top</A> of page");
    box->TextDocument()->undo();
    EXPECT_EQ(box->Text(), "Top of page");

    // Case and view are changed between the two halves, so the second wizard is checked with
    // lowercase tags and in coloured view.
    SetUppercase(false);
    SetColoredView(true);
    Select("back up", 0, 4);
    box->ClearUndo();
    modal.PushScript([&](QDialog &dialog) {
        auto *names = Child<QComboBox>(dialog, "cboLocal");
        EXPECT_EQ(ComboItems(names), QStringList({"start"}));
        // The remembered name is offered but not filled in, so the script has to choose it by
        // index.
        EXPECT_EQ(names->currentText(), "");
        names->setCurrentIndex(0);
        Click(dialog, "cmdOk");
    });
    ASSERT_TRUE(Commands().run("tbLocalWiz", {window}));
    EXPECT_EQ(modal.runs.at(1).title, "Local Hyperlink.");
    EXPECT_EQ(box->Text(), "<a href=\"#start\">back</a> up");
    // The opening tag has 17 characters, "back" 4, the closing tag 4 and " up" 3.
    EXPECT_EQ(ColorShape(), QString(17, u'T') + "...." + "TTTT...");
    box->TextDocument()->undo();
    EXPECT_EQ(box->Text(), "back up");
    // Using "start" a second time must not add it twice: the list still holds one entry.
    EXPECT_EQ(LoadRememberedEntries("Local HyperLinks"), QStringList({"start"}));
    EXPECT_FALSE(modal.AnyUnexpected());
}

// OK with nothing typed still writes the attribute: name="" for a target, and href="#" for a local
// link, where the # is there without a name after it.
TEST_F(LinkWizards, AnEmptyNameWrapsTheSelectionAndIsNotRemembered) {
    struct Case {
        const char *command;
        bool upper;
        const char *text;
    };
    const Case cases[] = {
        {"mnuToolsTarget", false, "<a name=\"\">word</a>"},
        {"mnuToolsTarget", true, "<A NAME=\"\">word</A>"},
        {"mnuToolsLocal", false, "<a href=\"#\">word</a>"},
        {"mnuToolsLocal", true, "<A HREF=\"#\">word</A>"},
        {"tbTargetWiz", false, "<a name=\"\">word</a>"},
    };
    for (const Case &c : cases) {
        // Case and text are set afresh on every pass, so no case depends on what the one before it
        // left in the box.
        SetUppercase(c.upper);
        Select("word", 0, 4);
        modal.PushScript([&](QDialog &dialog) { Click(dialog, "cmdOk"); });
        ASSERT_TRUE(Commands().run(c.command, {window}));
        EXPECT_EQ(box->Text(), c.text) << c.command;
    }
    EXPECT_EQ(LoadRememberedEntries("Local Hyperlinks"), QStringList());
    // Cancel changes nothing.
    Select("word", 0, 4);
    modal.PushScript([&](QDialog &dialog) {
        TypeIn(dialog, "cboLocal", "x");
        // The local hyperlink wizard's button is found under the name "Cancel", where the remote
        // one has cmdCancel.
        Click(dialog, "Cancel");
    });
    Trigger("mnuToolsLocal");
    EXPECT_EQ(box->Text(), "word");
    EXPECT_EQ(LoadRememberedEntries("Local Hyperlinks"), QStringList());
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(LinkWizards, ChoosingARememberedEntryMovesItToTheFront) {
    // Entries go in at the front, so adding e1 to e5 in this order leaves e5 first and e1 last.
    ChangeSettings([](SettingsEdit &edit) {
        for (const char *name : {"e1", "e2", "e3", "e4", "e5"})
            AddRememberedEntry(edit, "Local HyperLinks", name);
    });
    Select("x", 0, 1);
    modal.PushScript([&](QDialog &dialog) {
        auto *names = Child<QComboBox>(dialog, "cboTarget");
        EXPECT_EQ(ComboItems(names), QStringList({"e5", "e4", "e3", "e2", "e1"}));
        names->setCurrentIndex(3); // "e2", Item4
        Click(dialog, "cmdOk");
    });
    Trigger("mnuToolsTarget");
    // e2 moves from fourth place to first and the others keep their order. It is moved, not
    // copied, so there are still five entries.
    EXPECT_EQ(LoadRememberedEntries("Local HyperLinks"),
              QStringList({"e2", "e5", "e4", "e3", "e1"}));
    EXPECT_FALSE(modal.AnyUnexpected());
}

// Every wizard of this round: its Tools item, key, caption and help topic.
TEST_F(LinkWizards, EachWizardOpensFromItsItemAndKeyAndShowsItsHelp) {
    // An empty key means that the action has no shortcut. The two script wizards share the title
    // "Javascript Wizard.", so only the help keyword tells them apart.
    struct Case {
        const char *item, *caption, *key, *title, *help;
    };
    const Case cases[] = {
        {"mnuToolsList", "&List Wizard...", "Ctrl+F11", "List Wizard.", "List Wizard"},
        {"mnuToolsImage", "&Inline Image Wizard...", "Ctrl+F5", "Inline Image Wizard",
         "Inline Image Wizard"},
        {"mnuToolsRemote", "&Remote Hyperlink Wizard...", "Ctrl+F7", "Remote Hyperlink Wizard.",
         "Remote Hyperlink Wizard"},
        {"mnuToolsLocal", "&Local Hyperlink Wizard...", "Ctrl+F8", "Local Hyperlink.",
         "Local Hyperlink Wizard"},
        {"mnuToolsTarget", "&Target Wizard...", "Ctrl+F9", "Target Wizard.", "Target Wizard"},
        {"mnuToolsJavaScroll", "&Scrolling Text Box...", "", "Javascript Wizard.",
         "Scrolling Text Box Wizard"},
        {"mnuToolsJavaClock", "&Text Box &Clock...", "", "Javascript Wizard.",
         "Text Box Clock Wizard"},
    };
    for (const Case &c : cases) {
        QAction *action = window->action(c.item);
        // The test has to stop here on a null action, since the lines below dereference it.
        ASSERT_NE(action, nullptr) << c.item;
        EXPECT_EQ(action->text(), c.caption);
        EXPECT_EQ(action->shortcut(), QKeySequence(c.key)) << c.item;
        EXPECT_TRUE(action->isEnabled()) << c.item;
        // Cleared on every pass, so that the count of one below belongs to this wizard alone.
        dialogs.helpCalls.clear();
        modal.PushReject([&](QDialog &dialog) { Click(dialog, "cmdHelp"); });
        action->trigger();
        // The runs pile up from case to case, so the latest is read with last(), which must not be
        // called on an empty list.
        ASSERT_FALSE(modal.runs.isEmpty());
        EXPECT_EQ(modal.runs.last().title, c.title);
        ASSERT_EQ(dialogs.helpCalls.size(), 1) << c.item;
        EXPECT_EQ(dialogs.helpCalls[0].command, HelpCommand::Keyword);
        EXPECT_EQ(dialogs.helpCalls[0].key, c.help);
    }
    EXPECT_FALSE(modal.AnyUnexpected());
}

} // namespace
} // namespace tarvane::test
