// The list wizard and the inline image wizard, filled through the scripted modal runner.

#include "WizardFixture.h"

#include "core/FileReferences.h"
#include "core/RememberedEntries.h"
#include "editor/CommandRegistry.h"
#include "editor/LocalFiles.h"
#include "support/ImageFixtures.h"
#include "wizards/ImageWizard.h"
#include "wizards/ListWizard.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTextDocument>

namespace tarvane::test {
namespace {

using ListImageWizards = WizardTest;

// Runs the list and image wizards from their menu items and toolbar commands, and checks the
// markup they insert, its colouring, the undo step and what is remembered. Scripts are queued on
// modal before the command is triggered, and they fill and close the dialog while it is open;
// previews, URL wizards and file dialogs opened from inside need their own script or answer queued
// before the click. SelectionItems, which splits a selection into list items, is tested directly
// without a dialog. Items reads the wizard's list from within a script and gives an empty list
// when the dialog has no lstList.
QStringList Items(QDialog &dialog) {
    QStringList items;
    if (auto *list = dialog.findChild<QListWidget *>("lstList"))
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
    return items;
}

// The null test sits in the loop condition, so a missing combo box gives an empty list and not a
// crash.
QStringList ComboItems(QComboBox *combo) {
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Blanks matter only in deciding whether there is anything to split: a selection of nothing but
// blanks gives no items, while a tab is enough to make one.
TEST(SelectionItems, OneItemPerLineWithoutItsCarriageReturn) {
    EXPECT_EQ(SelectionItems(""), QStringList());
    EXPECT_EQ(SelectionItems("   "), QStringList());
    EXPECT_EQ(SelectionItems(" \t "), QStringList({" \t "})); // only blanks are trimmed
    EXPECT_EQ(SelectionItems("red\r\ngreen\r\nblue"), QStringList({"red", "green", "blue"}));
    // The text after the last line break counts as an item even when it is empty, so one line with
    // its break gives two items.
    EXPECT_EQ(SelectionItems("red\r\n"), QStringList({"red", ""}));
    // The blanks around an item's own text are kept.
    EXPECT_EQ(SelectionItems(" one "), QStringList({" one "}));
}

TEST_F(ListImageWizards, ListWizardKindsTypesItemsAndOkInPlainView) {
    SetUppercase(true);
    // The whole text is selected, and its two lines become the wizard's first two items.
    SelectAll("Open\r\nClose");
    // Emptied so that the one undo at the end can only take back the wizard's insertion.
    box->ClearUndo();
    modal.PushScript([&](QDialog &dialog) {
        EXPECT_EQ(Items(dialog), QStringList({"Open", "Close"}));
        EXPECT_TRUE(Child<QRadioButton>(dialog, "optBullet")->isChecked());
        auto *type = Child<QComboBox>(dialog, "cmbType");
        EXPECT_EQ(ComboItems(type), QStringList({"Default", "Disc", "Circle", "Square"}));
        EXPECT_EQ(type->currentIndex(), 0);
        // Definition and plain lists hide the type; ordered lists refill it at item 0.
        Child<QRadioButton>(dialog, "optDef")->click();
        EXPECT_TRUE(type->isHidden());
        EXPECT_TRUE(Child<QLabel>(dialog, "lblType")->isHidden());
        EXPECT_FALSE(Child<QLineEdit>(dialog, "txtHead")->isHidden());
        Child<QRadioButton>(dialog, "optNum")->click();
        EXPECT_FALSE(type->isHidden());
        EXPECT_EQ(ComboItems(type), QStringList({"Default", "A,B,C...", "a,b,c...", "I,II,III...",
                                                 "i,ii,iii...", "1,2,3..."}));
        EXPECT_EQ(type->currentIndex(), 0);
        // Index 3 is "I,II,III...", which becomes TYPE="I" in the list written below.
        type->setCurrentIndex(3);
        Type(dialog, "txtHead", "Steps");
        // An empty new item is not added; a typed one goes to the end and the box empties.
        Click(dialog, "cmdAdd");
        EXPECT_EQ(Items(dialog).size(), 2);
        Type(dialog, "txtList", "Lock");
        Click(dialog, "cmdAdd");
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtList")->text(), "");
        Type(dialog, "txtList", "Gone");
        Click(dialog, "cmdAdd");
        // Delete without a selected item does nothing; with one it removes it.
        auto *list = Child<QListWidget>(dialog, "lstList");
        // In Qt clearSelection leaves the current item as it was, so this takes away the selection
        // only; the list must then keep its four items.
        list->clearSelection();
        Click(dialog, "cmdDelete");
        EXPECT_EQ(Items(dialog), QStringList({"Open", "Close", "Lock", "Gone"}));
        // Rows count from 0, so row 3 is "Gone", the last of the four.
        list->setCurrentRow(3);
        Click(dialog, "cmdDelete");
        EXPECT_EQ(Items(dialog), QStringList({"Open", "Close", "Lock"}));
        // This wizard is confirmed by cmdApply, and the run must end as Accepted.
        Click(dialog, "cmdApply");
    });
    Trigger("mnuToolsList");
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(modal.runs[0].title, "List Wizard.");
    EXPECT_EQ(modal.runs[0].result, QDialog::Accepted);
    // The list replaces the selected lines. The heading goes in first as LH, the items have no
    // closing tags, and the lines end in CR LF, the last one included.
    EXPECT_EQ(box->Text(),
              "<OL TYPE=\"I\">\r\n<LH>Steps</LH>\r\n<LI>Open\r\n<LI>Close\r\n<LI>Lock\r\n"
              "</OL>\r\n");
    box->TextDocument()->undo();
    EXPECT_EQ(box->Text(), "Open\r\nClose");
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(ListImageWizards, ListWizardColouredPreviewCancelAndToolbar) {
    SetColoredView(true);
    // Start 2 and length 1 select the "b", the only item of both lists made in this test.
    Select("a b", 2, 1);
    PreviewLog previews;
    modal.PushScript([&](QDialog &dialog) {
        Child<QRadioButton>(dialog, "optPlain")->click();
        // Queued from inside the wizard's script, because the preview opens while the wizard is
        // still running and needs a script of its own.
        modal.PushScript(previews.script());
        Click(dialog, "cmdPreview");
        Click(dialog, "cmdCancel");
    });
    Trigger("mnuToolsList");
    EXPECT_EQ(previews.captions, QStringList({"Tarvane Web Editor  List Preview."}));
    // The preview's text is read back with bare LF breaks, where the box gives CR LF for the
    // inserted list.
    EXPECT_EQ(previews.texts, QStringList({"<ul plain>\n<li>b\n</ul>\n"}));
    EXPECT_EQ(box->Text(), "a b") << "Preview and Cancel change nothing";
    EXPECT_EQ(box->SelStart(), 2);
    EXPECT_EQ(box->SelLength(), 1);

    box->ClearUndo();
    modal.PushScript([&](QDialog &dialog) {
        Child<QRadioButton>(dialog, "optDef")->click();
        Click(dialog, "cmdApply");
    });
    ASSERT_TRUE(Commands().run("tbListWiz", {window}));
    EXPECT_EQ(box->Text(), "a <dl><dt>b<dd>\r\n</dl>\r\n");
    // Two dots for "a ", 8 for the dl and dt tags, one dot for "b", 4 for dd, one dot for the
    // break, 5 for the closing tag and one dot for the last break. CR LF counts as one place here
    // although Text() gives two characters.
    EXPECT_EQ(ColorShape(), "..TTTTTTTT.TTTT.TTTTT.") << "one place per line break";
    box->TextDocument()->undo();
    EXPECT_EQ(box->Text(), "a b");
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(ListImageWizards, ImageWizardGroupsFollowLessAndOkRemembersAndInserts) {
    SetUppercase(true);
    Select("see here", 4, 4);
    box->ClearUndo();
    modal.PushScript([&](QDialog &dialog) {
        // The item triggered below opens an ImageWizard, which makes the cast valid; it is needed
        // to reach options().
        auto &wizard = static_cast<ImageWizard &>(dialog);
        auto *more = Child<QPushButton>(dialog, "cmdMore");
        // "Less" is True by default: the groups start hidden.
        EXPECT_EQ(more->text(), "More >>");
        EXPECT_TRUE(Child<QGroupBox>(dialog, "fraImage")->isHidden());
        EXPECT_TRUE(Child<QGroupBox>(dialog, "fraDisplay")->isHidden());
        EXPECT_EQ(ComboItems(Child<QComboBox>(dialog, "cboBorder")),
                  QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        // Index -1 means that no alignment is chosen yet, so the later choice of index 0 is what
        // puts ALIGN="left" in the tag.
        EXPECT_EQ(Child<QComboBox>(dialog, "cboAlign")->currentIndex(), -1);
        TypeIn(dialog, "cboImage", "logo.gif");
        Type(dialog, "txtAlt", "Logo");
        TypeIn(dialog, "cboLowRes", "low.gif");
        Type(dialog, "txtHeight", "60");
        // The low-resolution address and the height are filled in already, but the tag leaves them
        // out while the groups are hidden. The values are kept: the tag inserted after More has
        // both.
        EXPECT_EQ(BuildImageTag(wizard.options(), TagCase::Upper),
                  "<IMG SRC=\"logo.gif\" ALT=\"Logo\">");
        // Measured while the groups are hidden, for comparison with the size hint after the click.
        const int lessHeight = dialog.sizeHint().height();
        more->click();
        EXPECT_EQ(more->text(), "<< Less");
        EXPECT_FALSE(Child<QGroupBox>(dialog, "fraImage")->isHidden());
        EXPECT_FALSE(Child<QGroupBox>(dialog, "fraDisplay")->isHidden());
        EXPECT_GT(dialog.sizeHint().height(), lessHeight);
        Child<QComboBox>(dialog, "cboAlign")->setCurrentIndex(0);
        Child<QCheckBox>(dialog, "chkMap")->setChecked(true);
        Click(dialog, "cmdOk");
    });
    Trigger("mnuToolsImage");
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(modal.runs[0].title, "Inline Image Wizard");
    // The tag goes in front of the selection and does not replace it, so "here" is still there
    // after it.
    EXPECT_EQ(box->Text(),
              "see <IMG SRC=\"logo.gif\" LOWSRC=\"low.gif\" ALT=\"Logo\" ALIGN=\"left\" "
              "HEIGHT=\"60\" ISMAP>here");
    // The low-resolution address went in last, so it is the newest.
    EXPECT_EQ(LoadRememberedEntries("Inline Images"), QStringList({"low.gif", "logo.gif"}));
    // The groups were open when OK was clicked, so "less" is stored as false and the next opening
    // starts expanded.
    EXPECT_FALSE(ReadSetting(setting::ImageWizardLess));
    box->TextDocument()->undo();
    EXPECT_EQ(box->Text(), "see here");

    // The next opening shows the groups and offers both addresses in both lists.
    modal.PushScript([&](QDialog &dialog) {
        EXPECT_EQ(Child<QPushButton>(dialog, "cmdMore")->text(), "<< Less");
        EXPECT_FALSE(Child<QGroupBox>(dialog, "fraImage")->isHidden());
        EXPECT_EQ(ComboItems(Child<QComboBox>(dialog, "cboImage")),
                  QStringList({"low.gif", "logo.gif"}));
        EXPECT_EQ(ComboItems(Child<QComboBox>(dialog, "cboLowRes")),
                  QStringList({"low.gif", "logo.gif"}));
        EXPECT_EQ(Child<QComboBox>(dialog, "cboImage")->currentText(), "");
        // More works as a toggle: the groups were open, so this click hides them again, and OK
        // then stores "less" as true.
        Click(dialog, "cmdMore");
        Click(dialog, "cmdOk");
    });
    // The script queued above has not run yet, so the view and the text can still be prepared
    // before the command starts it.
    SetColoredView(true);
    Select("x", 0, 1);
    box->ClearUndo();
    ASSERT_TRUE(Commands().run("tbImageWiz", {window}));
    // With no address typed, SRC is still written with an empty value, while an empty ALT is left
    // out.
    EXPECT_EQ(box->Text(), "<IMG SRC=\"\">x");
    // The tag has 12 characters, and the dot is the "x" after it.
    EXPECT_EQ(ColorShape(), "TTTTTTTTTTTT.");
    EXPECT_TRUE(ReadSetting(setting::ImageWizardLess));
    box->TextDocument()->undo();
    EXPECT_EQ(box->Text(), "x");
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(ListImageWizards, ImageWizardPreviewAndCancelChangeNothing) {
    // Start 1 and length 2 select the "ee" in "keep", and the same selection must be there after
    // Cancel.
    Select("keep", 1, 2);
    PreviewLog previews;
    modal.PushScript([&](QDialog &dialog) {
        TypeIn(dialog, "cboImage", "a.png");
        Type(dialog, "txtAlt", "A");
        modal.PushScript(previews.script());
        Click(dialog, "cmdPreview");
        Click(dialog, "cmdCancel");
    });
    Trigger("mnuToolsImage");
    EXPECT_EQ(previews.captions, QStringList({"Tarvane Web Editor  Image Tag Preview."}));
    EXPECT_EQ(previews.texts, QStringList({"<img src=\"a.png\" alt=\"A\">"}));
    EXPECT_EQ(box->Text(), "keep");
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 2);
    // The address was typed and previewed, but only OK puts it in the remembered list.
    EXPECT_EQ(LoadRememberedEntries("Inline Images"), QStringList());
    EXPECT_FALSE(modal.AnyUnexpected());
}

TEST_F(ListImageWizards, ImageBrowseFillsTheSizeOfAGifUnderEveryPathOption) {
    // mkpath creates both folder levels; without them the files could not be opened for writing
    // below.
    ASSERT_TRUE(QDir(dir.path()).mkpath("site/pics"));
    const QString gif = dir.filePath("site/pics/wide logo.gif");
    const QString jpeg = dir.filePath("site/pics/photo.jpg");
    // The first file carries a GIF size of 120 by 60. The second has the first bytes of a JPEG
    // followed by plain text, so it holds no size to read.
    for (const auto &[path, bytes] : {std::pair{gif, GifBytes(120, 60)},
                                      std::pair{jpeg, QByteArray("\xFF\xD8\xFF\xE0 not a gif")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    for (const char *strip : {"True", "False"}) {
        for (const char *slashes : {"True", "False"}) {
            for (const char *shortNames : {"True", "False"}) {
                // Names the combination of options in a failure message, since the same checks run
                // eight times.
                const std::string what = std::string(strip) + " " + slashes + " " + shortNames;
                WriteSetting("Options", "Strip Path", strip);
                WriteSetting("Options", "Sub\\/", slashes);
                WriteSetting("Options", "Short Names", shortNames);
                // Three answers for the three Browse clicks of this pass, used up in order: the
                // GIF, the JPEG and a cancel.
                dialogs.openResults.enqueue(gif);
                dialogs.openResults.enqueue(jpeg);
                dialogs.openResults.enqueue(std::nullopt);
                modal.PushReject([&](QDialog &dialog) {
                    auto *image = Child<QComboBox>(dialog, "cboImage");
                    Click(dialog, "cmdBrowse");
                    // The expected address is worked out under the same options as the wizard's,
                    // so this checks that the two agree and not how the reference looks.
                    EXPECT_EQ(image->currentText(), MakeFileReference(gif)) << what;
                    // Needed beside the comparison above, which would also pass if both sides were
                    // empty.
                    EXPECT_FALSE(image->currentText().isEmpty()) << what;
                    EXPECT_EQ(Child<QLineEdit>(dialog, "txtWidth")->text(), "120") << what;
                    EXPECT_EQ(Child<QLineEdit>(dialog, "txtHeight")->text(), "60") << what;
                    // A JPEG takes the address but leaves the size alone.
                    Click(dialog, "cmdBrowse");
                    EXPECT_EQ(image->currentText(), MakeFileReference(jpeg)) << what;
                    // The size from the GIF must stay: a picture whose size is not read neither
                    // clears the two fields nor changes them.
                    EXPECT_EQ(Child<QLineEdit>(dialog, "txtWidth")->text(), "120") << what;
                    EXPECT_EQ(Child<QLineEdit>(dialog, "txtHeight")->text(), "60") << what;
                    // A cancelled file dialog changes nothing.
                    Click(dialog, "cmdBrowse");
                    EXPECT_EQ(image->currentText(), MakeFileReference(jpeg)) << what;
                });
                // The script holds its variables by reference, "what" among them, so it has to run
                // within this pass, while they still exist.
                Trigger("mnuToolsImage");
            }
        }
    }
    // Two values for each of three options make 8 passes, and 3 Browse clicks in each make 24
    // requests. The cancelled ones are counted too.
    ASSERT_EQ(dialogs.fileRequests.size(), 24);
    EXPECT_EQ(dialogs.fileRequests[0].request.title, "Browse");
    EXPECT_EQ(dialogs.fileRequests[0].request.filterIndex, 2);
    EXPECT_FALSE(modal.AnyUnexpected());
    EXPECT_FALSE(dialogs.AnyUnexpected());
}

TEST_F(ListImageWizards, ImageUrlButtonsFillTheirListsAndCancelLeavesThem) {
    // The wizard itself is rejected at the end, so only its fields are checked and no text needs
    // to be selected first.
    modal.PushReject([&](QDialog &dialog) {
        modal.PushAccept([](QDialog &url) { TypeIn(url, "cboServer", "host"); });
        Click(dialog, "cmdURL");
        EXPECT_EQ(Child<QComboBox>(dialog, "cboImage")->currentText(), "http://host/");
        // An empty script that rejects cancels the second URL wizard, and the address from the
        // first must remain.
        modal.PushReject({});
        Click(dialog, "cmdURL");
        EXPECT_EQ(Child<QComboBox>(dialog, "cboImage")->currentText(), "http://host/");
        modal.PushAccept([](QDialog &url) { TypeIn(url, "cboFile", "low.gif"); });
        Click(dialog, "cmdLowRes");
        EXPECT_EQ(Child<QComboBox>(dialog, "cboLowRes")->currentText(), "http://low.gif");
    });
    Trigger("mnuToolsImage");
    EXPECT_FALSE(modal.AnyUnexpected());
}

} // namespace
} // namespace tarvane::test
