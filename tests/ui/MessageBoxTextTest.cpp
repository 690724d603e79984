// Every message and input box the editor shows, built for real: its whole text must be in
// view, wrapped inside the box, and the box must fit on the screen.

#include "core/AppInfo.h"
#include "core/BrowserEntry.h"
#include "core/FolderNames.h"
#include "core/TextHelpers.h"
#include "platform/QtMessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Paths as users have them: deep folders with blanks, and a name with no blank at all that
// is wider than any box.
const QString kDeepFolder = QStringLiteral(
    "/home/annabelle.marchetti/Documents/Websites/Community Garden Society/2024 spring "
    "newsletter/drafts");
// Derived from kDeepFolder, which must stay above it: constants in one file are initialised in the
// order they are written.
const QString kDeepPath =
    kDeepFolder + QStringLiteral("/volunteer-schedule-and-planting-calendar.html");
// The long last name has no blank where word wrap could break it, so this path fits a box only
// with the places to break that BreakLongRuns adds.
const QString kUnbrokenPath = QStringLiteral(
    "/srv/www/htdocs/GemeinschaftsgartenFruehjahrsrundbriefEntwurfsfassungMitAllenAenderungen"
    "UndAnmerkungenDesVorstandsZurJahreshauptversammlungUndZumSommerfest.html");
const QString kBrowser = QStringLiteral("/opt/firefox-developer-edition/firefox-bin.sh");
// A long cause in one piece, passed through DdeRequestError into the DdeNoReply message to see
// that an outside error text also wraps inside the box.
const QString kBusError = QStringLiteral(
    "Did not receive a reply. Possible causes include: the remote application did not send a "
    "reply, the message bus security policy blocked the reply, the reply timeout expired, or "
    "the network connection was broken.");

// One row of the table. A row that names no buttons or icon gets a lone OK and the exclamation
// mark, so only messages that differ spell them out. The name is used just to tell rows apart when
// a check fails.
struct Message {
    const char *name;
    QString title;
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::Exclamation;
};

// The editor's messages, worded as the code words them.
QList<Message> EditorMessages() {
    // Indents the numbered causes. These blanks are part of the text compared later, so a box that
    // collapsed them would fail.
    const QString five = QStringLiteral("     ");
    QList<Message> m;
    // The messages that carry a path go in twice, once for each kind of path. With 15 in the loop,
    // rows 0 to 14 hold the deep path and 15 to 29 the unbroken one, so a name alone does not
    // identify a failing row.
    for (const QString &path : {kDeepPath, kUnbrokenPath}) {
        m << Message{"SaveChanges", "Save Changes?",
                     "The text in [" + path + "] has changed.  Do you want to save the changes?",
                     MsgButtons::YesNoCancel}
          << Message{"FileAlreadyOpen", "File already open",
                     "The file [" + path +
                         "] is already open on the desktop, would you like to open another "
                         "copy?",
                     MsgButtons::YesNo}
          << Message{"DeleteFile", "Delete File?",
                     "Are you sure you want to delete," + NewLine + NewLine + "[" + path + "]?",
                     MsgButtons::YesNo}
          << Message{"FileNotFoundForDelete", "Error Deleteing File.",
                     "The File [ " + path + " ]" + NewLine + "Could not be found!"}
          << Message{"OpenErrorWithCause", "Error Opening File",
                     "An error occurred while attempting to open the file" + NewLine + "[" + path +
                         "]." + NewLine + NewLine +
                         "It is not a file but a device, a pipe or a socket."}
          << Message{"RecentFileMissing", AppTitle + " Error Opening File!",
                     AppTitle + " could not find the file" + NewLine + "[" + path + "]."}
          << Message{"RecentFileFailed", AppTitle + " Error Opening File",
                     "An error ocured while opening the file" + NewLine + "[" + path + "]."}
          << Message{"SaveFailedOnClose", "Error Saving File",
                     "The file could not be saved." + NewLine + NewLine + "[" + path + "]"}
          << Message{"SaveAsReplace", "Save As",
                     path + NewLine + "This file already exists." + NewLine + NewLine +
                         "Replace existing file?",
                     MsgButtons::YesNo}
          << Message{"SaveAsUtf8", "Save As UTF-8?",
                     "The file [" + path +
                         "] uses the Windows-1252 character set, which cannot hold the "
                         "character \"\u20ac\" (U+20AC) in line 1274." +
                         NewLine + NewLine + "Save the file as UTF-8 instead?",
                     MsgButtons::YesNo, MsgIcon::Question}
          << Message{"ShellOpen", "Couldn't open file.",
                     "Could not open the file [" + path + "]" + NewLine + NewLine +
                         "Probable cause: No application is associated with the file "
                         "extention .HTML",
                     MsgButtons::Ok, MsgIcon::Critical}
          << Message{"FolderExists", "Couldn't create new directory",
                     "The directory " + path + " already exists."}
          << Message{"MkdirError", "Mkdir Error.",
                     "An error occured while attempting to create the directory," + NewLine +
                         NewLine + "[" + path + "]"}
          << Message{"InsertFileFailed", "Error Opening File",
                     "The file [" + path + "]" + NewLine + "could not be opened." + NewLine +
                         NewLine + "Probable cause: Not a valid text file or text file to large."}
          << Message{"BrowserNotFound", "WWW Browser not found.", BrowserNotFoundText(path)};
    }
    // These rows do not depend on the loop's path and go in once, starting at row 30. Where the
    // wording comes from a shared function, such as DdeAttemptsText, the row calls it, so a change
    // there is measured here without a second edit.
    m << Message{"DriveNotAccessible", "Error Opening Drive",
                 "/media/annabelle/KINGSTON USB 3.0 32GB backup drive/ is not accessable",
                 MsgButtons::RetryCancel, MsgIcon::Critical}
      << Message{"OpenErrorEmptyFile", "Error Opening File",
                 "An error occured while attempting to open this file." + NewLine + NewLine +
                     "Probable cause;" + NewLine + "     1.The file is of zero length"}
      << Message{"SaveFailedWithCauses", "Error Saving File",
                 "The file could not be saved." + NewLine + NewLine + "Probable causes;" + NewLine +
                     five + "1.You attempted to save the file to a read only drive" + NewLine +
                     five + "2.You attempted to replace a read only file." + NewLine + five +
                     "3.The drive or device is not availiable or ready." + NewLine + NewLine +
                     "Would you like to try again.",
                 MsgButtons::YesNo}
      << Message{"SaveBeforePreviewUntitled", "Save before previewing.",
                 "The current file has not been saved.  Would you like to do so now?",
                 MsgButtons::YesNo}
      << Message{"SaveBeforePreviewChanged", "Save before previewing.",
                 "Save changes before previewing?", MsgButtons::YesNoCancel}
      << Message{"NoDefaultBrowser", "WWW Browser",
                 "No Default WWW Browser has been selected." + NewLine +
                     "Would you like to do so now?",
                 MsgButtons::YesNo}
      << Message{"BrowserPreferencesLost", "Error Loading Preferences.",
                 "Could not load browser preferences." + NewLine +
                     "Would you like to reenter them now.?",
                 MsgButtons::YesNo}
      << Message{"DdeAttempts", "DDE Error.",
                 DdeAttemptsText("Firefox Developer Edition", "firefox-bin")}
      << Message{"DdeInvalidProgram", "DDE Error.",
                 UnexpectedDdeErrorText("Firefox Developer Edition", InvalidArgumentError())}
      << Message{"DdeNoReply", "DDE Error.",
                 UnexpectedDdeErrorText("Firefox Developer Edition", DdeRequestError(kBusError))}
      << Message{"BrowserNotFoundPlain", "WWW Browser not found.", BrowserNotFoundText(kBrowser)}
      << Message{"BrowserNameMissing", "Browser name.", "You must enter a browser name."}
      << Message{"BrowserLocationMissing", "Browser Location", "You must enter a browser location."}
      << Message{"ReplaceBrowser", "Replace Browser",
                 "You already have a browser with that name." + NewLine +
                     "Do you wish to replace it?",
                 MsgButtons::YesNo}
      << Message{"FileNotSaved", "File not saved",
                 "The current document has not been saved." + NewLine +
                     "Would you like to do so now?",
                 MsgButtons::YesNo}
      << Message{"MissingUserInfo", "Missing User Info.",
                 "You have not specified an email address." + NewLine +
                     "Would you like to do so now?",
                 MsgButtons::YesNo}
      << Message{"UserInfoNotInserted", "Missing User Info.",
                 "Your company name could not be inserted!", MsgButtons::Ok, MsgIcon::Question}
      << Message{"DefinitionList", "Definition List Error.",
                 "The number of terms does not match" + NewLine + "the number of definitions.",
                 MsgButtons::Ok, MsgIcon::Question}
      << Message{"PreferencesMissing", AppTitle + " Preferences",
                 "The preferences dialog is not available in this version yet.", MsgButtons::Ok,
                 MsgIcon::Information}
      << Message{"FindComplete", AppTitle + " Find/Change.", "Find/Change Complete!",
                 MsgButtons::Ok, MsgIcon::Information}
      << Message{"FindNotFound", AppTitle + " Find/Change.",
                 "Could not find \"Community Garden Society spring planting calendar\" in the "
                 "current document.",
                 MsgButtons::Ok, MsgIcon::Information}
      << Message{"ChangedTimes", AppTitle + " Find/Change",
                 "\"Community Garden Society\" was changed to \"Community Garden and Orchard "
                 "Society of the Northern Districts\" 1274 times!",
                 MsgButtons::Ok, MsgIcon::Information};
    return m;
}

// What a label needs to show its whole text: laid out at its width the way it paints.
QRect TextBounds(const QLabel *label) {
    // The contents rectangle leaves out the label's margins and frame, so the text is measured in
    // the space it is really painted in.
    const QRect area = label->contentsRect();
    int flags = int(label->alignment());
    // Without this flag a wrapping label would be measured as if its paragraphs were single lines,
    // and would seem far too wide.
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // The height of 100000 is just room enough for any of these texts, so the result tells the
    // height needed. The width can still come out larger than the area when a piece of text has no
    // place to break, and that is what the caller looks for.
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, area.width(), 100000), flags, label->text());
}

// The text a label shows, without the places to break added to it.
QString ShownText(const QLabel *label) {
    QString text = label->text();
    // U+200B is the zero width space, the invisible place to break that goes into long runs. It is
    // taken out of a copy, so that the shown text can be compared with the message as it was asked
    // for.
    text.remove(QChar(0x200B));
    return text;
}

// Checks that a shown box holds label's whole text, and fits on its screen.
void ExpectWholeTextShown(const QWidget *box, const QLabel *label, const QString &text) {
    // A failed ASSERT leaves only this function, not the test that called it, so callers go on
    // with their own checks and must not rely on the label being there.
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(ShownText(label), text);
    // Bounds is what the text needs and area what the label offers. Comparing the two catches text
    // that is cut off even though the label itself lies neatly inside the box.
    const QRect bounds = TextBounds(label);
    const QRect area = label->contentsRect();
    EXPECT_LE(bounds.width(), area.width()) << "a line is cut at the right";
    EXPECT_LE(bounds.height(), area.height()) << "lines are cut at the bottom";
    // Only a label whose height depends on its width, as with word wrap, can answer heightForWidth
    // usefully. This asks the label's own layout, as a second opinion beside the font metrics
    // above.
    if (label->hasHeightForWidth()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
    }
    // The label's geometry is in its parent's coordinates, so this comparison holds only while the
    // label is a direct child of the box.
    EXPECT_TRUE(box->rect().contains(label->geometry()))
        << "label " << label->geometry().width() << "x" << label->geometry().height() << " in box "
        << box->width() << "x" << box->height();
    // The available geometry leaves out panels and task bars. Only sizes are compared, because the
    // window manager decides where the box is placed.
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_LE(box->width(), screen.width());
    EXPECT_LE(box->height(), screen.height());
}

// Builds each message as a real box, shows it without entering a modal loop, and measures it.
// Since nothing waits for an answer, the test can run through the whole table unattended.
TEST(MessageBoxText, EveryMessageShowsItsWholeText) {
    const QList<Message> messages = EditorMessages();
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const Message &m = messages.at(i);
        // Names repeat for the two paths, so the row number is what points to the failing entry.
        SCOPED_TRACE(std::string(m.name) + " (row " + std::to_string(i) + ")");
        auto box = QtMessageService::BuildMessageBox(m.text, m.buttons, m.icon, m.title, nullptr);
        box->show();
        // The layout gets its final sizes while the show events are handled; measured earlier, the
        // label could still have a provisional size.
        QApplication::processEvents();
        // Looked up by the name Qt gives the text label, because the box's icon is a QLabel too
        // and a search by type alone could find that one.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ExpectWholeTextShown(box.get(), label, m.text);
        // The buttons sit in a button box inside the message box, so their corner is first mapped
        // to the box's coordinates. A text that pushed the buttons past the right or bottom edge
        // shows up here.
        for (QAbstractButton *button : box->buttons()) {
            EXPECT_TRUE(
                box->rect().contains(button->mapTo(box.get(), button->rect().bottomRight())));
        }
        box->hide();
    }
}

// Input boxes get the same check as messages, with a folder that has blanks, an unbroken path, and
// a short prompt with an empty line in it.
TEST(MessageBoxText, EveryInputBoxShowsItsWholePrompt) {
    const struct {
        const char *name;
        QString title;
        QString prompt;
    } cases[] = {
        {"NewFolder", "Create Directory.", NewFolderPrompt(kDeepFolder)},
        {"NewFolderUnbroken", "Create Directory.", NewFolderPrompt(kUnbrokenPath)},
        {"Extension", "File Extensions",
         "Enter a file extention." + NewLine + NewLine + "e.g. HTML"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = QtMessageService::BuildInputDialog(c.prompt, c.title, QString(), nullptr);
        dialog->show();
        QApplication::processEvents();
        // Takes the first label found, so a label added to the dialog ahead of the prompt would be
        // measured instead.
        ExpectWholeTextShown(dialog.get(), dialog->findChild<QLabel *>(), c.prompt);
        const auto *edit = dialog->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        // A long prompt takes its height from the same dialog, so the entry field could be pushed
        // out of view though the prompt itself is whole.
        EXPECT_TRUE(dialog->rect().contains(edit->geometry()));
        dialog->hide();
    }
}

// Message and input boxes are dialogs of the window that asked (the window manager keeps
// them above it), ask for no minimise or maximise button, and have a fixed size, so that
// window managers offer no maximising either.
TEST(MessageBoxText, BoxesAreFixedSizeDialogsOfTheirWindow) {
    // Declared before the two boxes on purpose. Locals are destroyed in reverse order, so the
    // boxes go first and take themselves off their parent; the other way round the parent would
    // delete children that the smart pointers still own.
    QWidget main;
    main.resize(600, 400);
    main.show();
    auto box = QtMessageService::BuildMessageBox("Save changes before previewing?",
                                                 MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                                                 "Save before previewing.", &main);
    auto input = QtMessageService::BuildInputDialog(NewFolderPrompt(kDeepFolder),
                                                    "Create Directory.", QString(), &main);
    for (QWidget *shown :
         {static_cast<QWidget *>(box.get()), static_cast<QWidget *>(input.get())}) {
        SCOPED_TRACE(shown->windowTitle().toStdString());
        shown->show();
        QApplication::processEvents();
        // Compares the window type alone; the hints, which are separate bits of the same flags,
        // are checked below.
        EXPECT_EQ(shown->windowType(), Qt::Dialog);
        EXPECT_EQ(shown->parentWidget(), &main);
        EXPECT_FALSE(shown->windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(shown->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Equal minimum and maximum sizes are what makes a window fixed. The next check adds that
        // the shown window really has that size.
        EXPECT_EQ(shown->minimumSize(), shown->maximumSize());
        EXPECT_EQ(shown->size(), shown->minimumSize());
        shown->hide();
    }
}

// Places to break go only into runs too wide for a line, between whole letters.
TEST(MessageBoxText, OnlyRunsTooWideForALineGetPlacesToBreak) {
    const QFontMetrics metrics(QApplication::font());
    // The line is 20 letters m wide and the run below has 45 of them, so it must wrap to at least
    // three lines, 20, 20 and 5. Reckoning in the font's own letters keeps the cases independent
    // of the font size.
    const int width = metrics.horizontalAdvance(QStringLiteral("m")) * 20;
    const QString wide = QStringLiteral("m").repeated(45);
    // `changed` tells whether places to break are expected. The last two rows are 60 letters but
    // 120 QChars each: an e followed by a combining accent, and a letter stored as a surrogate
    // pair. Breaking by QChar count alone could split them.
    const struct {
        const char *name;
        QString text;
        bool changed;
    } cases[] = {
        {"ShortSentence", "Save changes before previewing?", false},
        {"PathWithBlanks", "[" + kDeepPath + "]", false},
        {"LineEndsAndBlanksKept", "a  b" + NewLine + NewLine + "     1.c", false},
        {"UnbrokenName", kUnbrokenPath, true},
        {"WideRunAmongWords", "The file [" + wide + "] has changed.", true},
        {"AccentsStayWithTheirLetters", QStringLiteral("e\u0301").repeated(60), true},
        {"LettersBeyondTheBasicPlane", QStringLiteral("\U0001D49C").repeated(60), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString broken = QtMessageService::BreakLongRuns(c.text, metrics, width);
        QString kept = broken;
        kept.remove(QChar(0x200B));
        // With the added places removed, the text must equal the input, so nothing was lost,
        // replaced or reordered. This works because none of the inputs contains a U+200B of its
        // own.
        EXPECT_EQ(kept, c.text);
        EXPECT_EQ(broken != c.text, c.changed);
        // No letter is parted from its accent, no pair of surrogates split.
        for (qsizetype i = broken.indexOf(QChar(0x200B)); i >= 0;
             i = broken.indexOf(QChar(0x200B), i + 1)) {
            // A place to break belongs between two letters, not at either end of the text. The two
            // checks also keep the look at the next character within the string.
            ASSERT_GT(i, 0);
            ASSERT_LT(i + 1, broken.size());
            EXPECT_FALSE(broken.at(i + 1).isMark());
            EXPECT_FALSE(broken.at(i + 1).isLowSurrogate());
        }
        // Wrapped at the width, every line fits.
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, broken);
        // Plain word wrap does not cut inside a run, so a run with its places too far apart would
        // make the bounds wider than the line. This shows that enough places were added, not
        // merely that some were.
        EXPECT_LE(bounds.width(), width);
    }
}

} // namespace
} // namespace tarvane
