// The preferences dialog and its browser dialog: what each control shows of the store,
// what "&Ok" writes, the extension lists, the browser list and the tag colour.

#include "BrowseFixture.h"

#include "authoring/ColorWizard.h"
#include "browse/BrowserPreview.h"
#include "browse/GetBrowserDialog.h"
#include "browse/PreferencesDialog.h"
#include "core/BrowserEntry.h"
#include "editor/ColoringCommands.h"
#include "editor/CommandRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace tarvane::test {
namespace {

// Opens the preferences dialog under scripted control and checks what its controls show, what
// reaches the settings store and what changes in the running program. A test queues a handler on
// the modal queue before the dialog is opened; the handler works the controls while the dialog is
// up, and the queued kind decides whether it then ends as accepted or rejected. Handlers for the
// browser and colour dialogs are queued from inside the outer handler, just before the click that
// opens them. After the dialog has closed, the test reads the store, the frame's browser combo box
// and the shared Coloring() state. Controls are found by object name, so renaming one in the
// dialog breaks the tests that use it.
template <class T> T *Find(QDialog &dialog, const char *name) {
    T *child = dialog.findChild<T *>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A missing button has already been recorded as a failure by Find, so the null check merely lets
// the test carry on. The click is synchronous: a dialog opened by the button has run its queued
// handler and closed before this returns, so that handler must be queued first.
void Click(QDialog &dialog, const char *name) {
    if (QPushButton *button = Find<QPushButton>(dialog, name))
        button->click();
}

// Keeps the row order, so comparing the result with a literal list checks the sorting as well as
// the contents.
QStringList Items(QListWidget *list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Reads the rows from top to bottom. The tests expect the stored browser entries in this same
// order after "&Ok".
QList<BrowserRow> Rows(QTreeWidget *list) {
    QList<BrowserRow> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << BrowserListRow(list->topLevelItem(i));
    return rows;
}

// The check boxes of the preferences dialog that the loops below visit. A name added here also
// needs an entry in the expected map of the first test, because the two maps are compared whole,
// and a box that starts clear must join the exceptions in the read-back test.
const char *const kChecks[] = {"chkWordWrap", "chkUppercase", "chkPersonal",   "chkShortNames",
                               "chkStrip",    "chkSub",       "chkSplash",     "chkSelection",
                               "chkDocTemp",  "chkDateOnly",  "chkAutoUpdate", "chkAutoOpen"};

class Preferences : public BrowseTest {
protected:
    // The base set-up has to run before the frame is started; the tests then rely on the frame,
    // its browser combo box and the settings being there.
    void SetUp() override {
        BrowseTest::SetUp();
        StartFrame();
    }
    // Keeps a missing key apart from a stored empty text: the first gives nullopt, the second an
    // optional holding "". So EXPECT_FALSE(Stored(...)) means that the key is absent, not that its
    // value is "False".
    std::optional<QString> Stored(const QString &section, const QString &key) {
        return Settings().FindSetting(section, key);
    }
    // The raw bytes of the file, for checking that a section's name is gone altogether, which a
    // lookup of single keys cannot show.
    QByteArray SettingsFile() { return FileText(Settings().filePath()); }
};

TEST_F(Preferences, AnEmptyStoreShowsTheDefaults) {
    QStringList tabs;
    int page = -1;
    QMap<QString, bool> ticks;
    QMap<QString, bool> enabled;
    QStringList docs, files;
    QString ext, caption;
    bool clock12 = false, colorView = false;
    int dateFormat = -1;
    QStringList dateItems;
    // The handler copies the state of the controls into locals of the test, so that most
    // comparisons can be made after the dialog has closed. Capturing by reference works because
    // the dialog runs and ends inside the command below, while those locals are still alive.
    modal.PushReject([&](QDialog &dialog) {
        caption = dialog.windowTitle();
        auto *tabWidget = Find<QTabWidget>(dialog, "tabPreferences");
        for (int i = 0; i < tabWidget->count(); ++i)
            tabs << tabWidget->tabText(i);
        page = tabWidget->currentIndex();
        for (const char *name : kChecks) {
            ticks[name] = Find<QCheckBox>(dialog, name)->isChecked();
            enabled[name] = Find<QCheckBox>(dialog, name)->isEnabled();
        }
        docs = Items(Find<QListWidget>(dialog, "lstDoc"));
        files = Items(Find<QListWidget>(dialog, "lstFile"));
        ext = Find<QLineEdit>(dialog, "txtDefaultExt")->text();
        clock12 = Find<QRadioButton>(dialog, "opt12hr")->isChecked();
        auto *formats = Find<QComboBox>(dialog, "cboDateFormat");
        dateFormat = formats->currentIndex();
        for (int i = 0; i < formats->count(); ++i)
            dateItems << formats->itemText(i);
        colorView = Find<QRadioButton>(dialog, "optColor")->isChecked();
        EXPECT_EQ(Find<QTreeWidget>(dialog, "listViewBrowsers")->topLevelItemCount(), 0);
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtName")->text(), "");
    });
    // Goes through the command registry under the menu item's name instead of calling
    // OpenPreferences, so the page found open is the one this command chooses.
    Commands().run("mnuOptionsPreferences", {});
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(caption, "Preferences");
    EXPECT_EQ(tabs, (QStringList{"General", "Personal", "Files", "WWW Browsers", "Date/Time",
                                 "HTML Tags"}));
    EXPECT_EQ(page, 5); // the Options menu opens "HTML Tags"
    const QMap<QString, bool> expected = {
        {"chkWordWrap", true},    {"chkUppercase", false}, {"chkPersonal", true},
        {"chkShortNames", false}, {"chkStrip", true},      {"chkSub", true},
        {"chkSplash", true},      {"chkSelection", true},  {"chkDocTemp", false},
        {"chkDateOnly", false},   {"chkAutoUpdate", true}, {"chkAutoOpen", true}};
    EXPECT_EQ(ticks, expected);
    // Both boxes depend on the colour view. With nothing stored that view is on, so they can be
    // used from the start.
    EXPECT_TRUE(enabled["chkAutoUpdate"]);
    EXPECT_TRUE(enabled["chkAutoOpen"]);
    EXPECT_EQ(docs, (QStringList{"ASP", "HTM", "HTML", "SHTM", "SHTML", "TEXT", "TXT"}));
    EXPECT_EQ(files, (QStringList{"AU", "AVI", "GIF", "JPEG", "JPG", "MID", "MIDI", "MOV", "RA",
                                  "RAM", "WAV", "WAVE"}));
    EXPECT_EQ(ext, "HTML");
    EXPECT_TRUE(clock12);
    EXPECT_EQ(dateFormat, 0);
    // The entries are one sample moment written in the four formats. The position in this list is
    // what gets stored as "Date Style": choosing index 2 in the next test stores "2".
    EXPECT_EQ(dateItems, (QStringList{"Saturday, December 7,  1958 - 8:50 PM", "12/7/58 - 8:50 PM",
                                      "7-Dec-58 - 8:50 PM", "December 58 - 8:50 PM"}));
    EXPECT_TRUE(colorView);
    // Cancel wrote nothing.
    EXPECT_FALSE(Stored("Options", "Word Wrap"));
    EXPECT_FALSE(Stored("View", "Color"));
}

TEST_F(Preferences, OkWritesEveryKeyFromItsControlAndTheyReadBack) {
    // Flipping every box makes the stored values differ from the defaults, so a key that was
    // merely written with its default cannot pass. The name, company, address, extension, clock
    // and date style are changed for the same reason, while the lists and the colour stay
    // untouched to show that "&Ok" writes them too.
    modal.PushAccept([&](QDialog &dialog) {
        for (const char *name : kChecks) // every box the other way round
            Find<QCheckBox>(dialog, name)->setChecked(!Find<QCheckBox>(dialog, name)->isChecked());
        Find<QLineEdit>(dialog, "txtName")->setText("Ann Example");
        Find<QLineEdit>(dialog, "txtCompany")->setText("Example & Co");
        Find<QLineEdit>(dialog, "txtEmail")->setText("ann@example.org");
        Find<QLineEdit>(dialog, "txtDefaultExt")->setText("htm");
        Find<QRadioButton>(dialog, "opt24hr")->click();
        Find<QComboBox>(dialog, "cboDateFormat")->setCurrentIndex(2);
    });
    OpenPreferences(PreferencesPage::General);
    // The exact text expected under each key. Ticks are stored as "True" or "False", the 24 hour
    // clock as "1", and the typed "htm" comes back as "HTM". In the two extension lists a bar
    // follows each entry, the last one included, so "TXT|" ends the first.
    const struct {
        const char *section;
        const char *key;
        const char *value;
    } keys[] = {
        {"Options", "Word Wrap", "False"},
        {"Options", "Uppercase", "True"},
        {"Personal", "Include Personal", "False"},
        {"Options", "Short Names", "True"},
        {"Options", "Strip Path", "False"},
        {"Options", "Sub\\/", "False"},
        {"Options", "Show Splash", "False"},
        {"Options", "Selection", "False"},
        {"Options", "Include Template", "True"},
        {"Options", "Date Only", "True"},
        {"View", "AutoUpdate", "False"},
        {"View", "AutoOpen", "False"},
        {"View", "Color", "True"},
        {"Personal", "Name", "Ann Example"},
        {"Personal", "Company", "Example & Co"},
        {"Personal", "Email", "ann@example.org"},
        {"Options", "Ext", "HTM"},
        {"Options", "Clock", "1"},
        {"Options", "Date Style", "2"},
        {"Options", "Documents", "ASP|HTM|HTML|SHTM|SHTML|TEXT|TXT|"},
        {"Options", "Files", "AU|AVI|GIF|JPEG|JPG|MID|MIDI|MOV|RA|RAM|WAV|WAVE|"},
        {"Colors", "ViewRed", "0"},
        {"Colors", "ViewGreen", "64"},
        {"Colors", "ViewBlue", "128"},
    };
    for (const auto &k : keys)
        EXPECT_EQ(Stored(k.section, k.key), QString(k.value)) << k.section << "/" << k.key;
    // With no rows in the browser list, "&Ok" leaves no entries in this section.
    EXPECT_TRUE(ReadSection("WWWBrowsers").isEmpty());
    // The run-time colouring follows at once.
    EXPECT_TRUE(Coloring().ColoredView);
    EXPECT_FALSE(Coloring().AutoUpdate);
    EXPECT_FALSE(Coloring().AutoOpen);

    // Opened again, the dialog shows what was stored.
    modal.PushReject([&](QDialog &dialog) {
        for (const char *name : kChecks) {
            // True for the boxes that are ticked when the store is empty; the four named here
            // start clear. The first opening flipped them all, so the stored state must be the
            // opposite: "chkStrip" has a default of true and is now expected clear, "chkUppercase"
            // has false and is expected ticked.
            const bool defaultTick =
                QString(name) != "chkUppercase" && QString(name) != "chkShortNames" &&
                QString(name) != "chkDocTemp" && QString(name) != "chkDateOnly";
            EXPECT_EQ(Find<QCheckBox>(dialog, name)->isChecked(), !defaultTick) << name;
        }
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCompany")->text(), "Example & Co");
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtDefaultExt")->text(), "HTM");
        EXPECT_TRUE(Find<QRadioButton>(dialog, "opt24hr")->isChecked());
        EXPECT_EQ(Find<QComboBox>(dialog, "cboDateFormat")->currentIndex(), 2);
    });
    OpenPreferences();
}

TEST_F(Preferences, PlainViewDisablesTheAutoBoxesAndOkStoresTheirTicksAllTheSame) {
    DocumentWindow *window = NewDocument();
    // Set to coloured beforehand, so that finding it false after "&Ok" proves that the dialog
    // switched it off.
    Coloring().ColoredView = true;
    bool updateEnabled = true, openEnabled = true;
    modal.PushAccept([&](QDialog &dialog) {
        // One box is cleared and the other left ticked before plain view disables both. The stored
        // "False" and "True" then show that disabling a box neither clears its tick nor stops it
        // from being written.
        Find<QCheckBox>(dialog, "chkAutoOpen")->setChecked(false);
        Find<QRadioButton>(dialog, "optPlain")->click();
        updateEnabled = Find<QCheckBox>(dialog, "chkAutoUpdate")->isEnabled();
        openEnabled = Find<QCheckBox>(dialog, "chkAutoOpen")->isEnabled();
    });
    OpenPreferences();
    EXPECT_FALSE(updateEnabled);
    EXPECT_FALSE(openEnabled);
    EXPECT_EQ(Stored("View", "Color"), "False");
    EXPECT_EQ(Stored("View", "AutoUpdate"), "True");
    EXPECT_EQ(Stored("View", "AutoOpen"), "False");
    EXPECT_FALSE(Coloring().ColoredView);
    // The window was already open when the dialog closed, so its two view items must be brought
    // into line with the new setting.
    EXPECT_TRUE(window->action("mnuViewPlain")->isChecked());
    EXPECT_FALSE(window->action("mnuViewColored")->isChecked());

    // Stored plain view: the boxes come up disabled; "Color HTML View" enables them.
    modal.PushReject([&](QDialog &dialog) {
        EXPECT_TRUE(Find<QRadioButton>(dialog, "optPlain")->isChecked());
        EXPECT_FALSE(Find<QCheckBox>(dialog, "chkAutoUpdate")->isEnabled());
        Find<QRadioButton>(dialog, "optColor")->click();
        EXPECT_TRUE(Find<QCheckBox>(dialog, "chkAutoUpdate")->isEnabled());
        EXPECT_TRUE(Find<QCheckBox>(dialog, "chkAutoOpen")->isEnabled());
    });
    OpenPreferences();
    EXPECT_FALSE(Coloring().ColoredView); // Cancel: nothing changes
}

TEST_F(Preferences, ExtensionsAreAddedUpperCasedOnceAndRemovedToTheEmptyText) {
    // The steps build on one another: all of them work on the same open list, and docs is the
    // whole list after that step, so the order of the rows matters. "htm" becomes "HTM", which is
    // already there, and changes nothing. ".htm" keeps its dot, counts as a new entry and sorts
    // before the letters. A cancelled or empty input leaves the list alone.
    const struct {
        const char *name;
        std::optional<QString> typed;
        QStringList docs;
    } adds[] = {
        {"AlreadyListed", "htm", {"ASP", "HTM", "HTML", "SHTM", "SHTML", "TEXT", "TXT"}},
        {"WithADot", ".htm", {".HTM", "ASP", "HTM", "HTML", "SHTM", "SHTML", "TEXT", "TXT"}},
        {"Cancelled", std::nullopt, {".HTM", "ASP", "HTM", "HTML", "SHTM", "SHTML", "TEXT", "TXT"}},
        {"Empty", "", {".HTM", "ASP", "HTM", "HTML", "SHTM", "SHTML", "TEXT", "TXT"}},
        {"New", "php", {".HTM", "ASP", "HTM", "HTML", "PHP", "SHTM", "SHTML", "TEXT", "TXT"}},
    };
    modal.PushAccept([&](QDialog &dialog) {
        auto *docs = Find<QListWidget>(dialog, "lstDoc");
        for (const auto &a : adds) {
            SCOPED_TRACE(a.name);
            messages.PushInput(a.typed);
            Click(dialog, "cmdDocAdd");
            EXPECT_EQ(Items(docs), a.docs);
        }
        // One input box for each of the five steps and no further message, so the duplicate and
        // the empty text are passed over silently. An ASSERT inside a handler returns from the
        // handler alone; the test itself goes on after the dialog closes.
        ASSERT_EQ(messages.calls.size(), 5);
        EXPECT_EQ(messages.calls[0].kind, MessageCall::Kind::InputBox);
        EXPECT_EQ(messages.calls[0].title, "File Extensions");
        EXPECT_EQ(messages.calls[0].text, "Enter a file extention.\r\n\r\ne.g. HTML");
        EXPECT_EQ(messages.calls[0].defaultText, "");
        // The other list asks with its own example.
        messages.PushInput("mp3");
        Click(dialog, "cmdFilesAdd");
        EXPECT_EQ(messages.calls.last().text, "Enter a file extention.\r\n\r\ne.g. JPEG");
        EXPECT_TRUE(Items(Find<QListWidget>(dialog, "lstFile")).contains("MP3"));

        // Remove with nothing selected does nothing; then every entry goes.
        docs->setCurrentRow(-1);
        Click(dialog, "cmdDocRemove");
        // The seven defaults plus ".HTM" and "PHP" make nine, so the click without a current row
        // removed nothing.
        EXPECT_EQ(docs->count(), 9);
        while (docs->count() > 0) {
            // Row 0 is chosen again on each pass, so the loop does not depend on which row is
            // current after a removal.
            docs->setCurrentRow(0);
            Click(dialog, "cmdDocRemove");
        }
        auto *files = Find<QListWidget>(dialog, "lstFile");
        files->setCurrentRow(0); // "AU"
        Click(dialog, "cmdFilesRemove");
    });
    OpenPreferences(PreferencesPage::Files);
    // The key must be present with an empty text. Were it left out, Stored would give nullopt and
    // the next opening would fall back on the default list.
    EXPECT_EQ(Stored("Options", "Documents"), "");
    // "AU" was removed above, and "MP3" took its sorted place between "MOV" and "RA".
    EXPECT_EQ(Stored("Options", "Files"), "AVI|GIF|JPEG|JPG|MID|MIDI|MOV|MP3|RA|RAM|WAV|WAVE|");
    // An empty stored list stays empty (it is not the default).
    modal.PushReject(
        [&](QDialog &dialog) { EXPECT_EQ(Find<QListWidget>(dialog, "lstDoc")->count(), 0); });
    OpenPreferences();
}

TEST_F(Preferences, BrowsersShowTheirRowsAndAStoredLowerCaseYesBecomesNo) {
    // An entry holds name, location and reload, joined by "&$". Just the exact text "Yes" counts
    // as yes, so the lower-case "yes" of "Alpha" is shown as "No" and written back that way. The
    // empty third entry gives no row.
    WriteBrowsers(
        {"Zed&$/opt/zed.sh&$Yes", "Alpha&$/opt/a b/alpha.sh&$yes", "", "Mid&$/opt/mid.sh&$No"});
    QStringList headers;
    modal.PushAccept([&](QDialog &dialog) {
        auto *list = Find<QTreeWidget>(dialog, "listViewBrowsers");
        for (int i = 0; i < list->columnCount(); ++i)
            headers << list->headerItem()->text(i);
        EXPECT_EQ(Rows(list), (QList<BrowserRow>{{"Zed", "/opt/zed.sh", "Yes"},
                                                 {"Alpha", "/opt/a b/alpha.sh", "No"},
                                                 {"Mid", "/opt/mid.sh", "No"}}));
    });
    OpenPreferences(PreferencesPage::WwwBrowsers);
    EXPECT_EQ(headers, (QStringList{"Name", "Location", "Reload"}));
    EXPECT_EQ(ReadBrowserEntries(Settings()),
              (QStringList{"Zed&$/opt/zed.sh&$Yes", "Alpha&$/opt/a b/alpha.sh&$No",
                           "Mid&$/opt/mid.sh&$No"}));
    // The rows are written back without the gap: three entries remain, and none is left over from
    // the longer list that was there before.
    EXPECT_EQ(ReadSection("WWWBrowsers").size(), 3);
}

TEST_F(Preferences, SortingByNameRenumbersTheBrowsersAndTheListFollows) {
    WriteBrowsers({"Zed&$/z&$No", "Alpha&$/a&$Yes", "Mid&$/m&$No"});
    // Emptied first, so that what the combo box holds at the end must have been put there by the
    // closing of the dialog.
    frame->cboBrowser()->clear();
    modal.PushAccept([&](QDialog &dialog) {
        auto *list = Find<QTreeWidget>(dialog, "listViewBrowsers");
        // Emits the header's own signal in place of a mouse click on the "Name" column, which
        // avoids working out pixel positions.
        emit list->header()->sectionClicked(0);
        EXPECT_EQ(list->topLevelItem(0)->text(0), "Alpha");
        // Sorted once: a row added later goes to the end.
        modal.PushAccept([](QDialog &browser) {
            Find<QLineEdit>(browser, "txtName")->setText("Beta");
            Find<QLineEdit>(browser, "txtLocation")->setText("/b");
        });
        Click(dialog, "cmdAdd");
        EXPECT_EQ(list->topLevelItem(3)->text(0), "Beta");
    });
    OpenPreferences(PreferencesPage::WwwBrowsers);
    // The stored order is that of the rows on screen: the three sorted ones, then "Beta" at the
    // end, although a list kept sorted would have it second.
    EXPECT_EQ(ReadBrowserEntries(Settings()),
              (QStringList{"Alpha&$/a&$Yes", "Mid&$/m&$No", "Zed&$/z&$No", "Beta&$/b&$Yes"}));
    QStringList combo;
    for (int i = 0; i < frame->cboBrowser()->count(); ++i)
        combo << frame->cboBrowser()->itemText(i);
    EXPECT_EQ(combo, (QStringList{"Alpha", "Mid", "Zed", "Beta"}));
    EXPECT_EQ(frame->cboBrowser()->currentIndex(), 0);
}

TEST_F(Preferences, RemovingEveryBrowserDeletesTheSection) {
    WriteBrowsers({"One&$/1&$No", "Two&$/2&$No", "Three&$/3&$Yes"});
    DocumentWindow *window = NewDocument();
    modal.PushAccept([&](QDialog &dialog) {
        auto *list = Find<QTreeWidget>(dialog, "listViewBrowsers");
        Click(dialog, "cmdRemove"); // nothing selected: nothing goes
        EXPECT_EQ(list->topLevelItemCount(), 3);
        // First a single row from the middle, to see that its neighbours stay as they were, then
        // the rest in one click, to see that a selection of several rows goes together.
        list->topLevelItem(1)->setSelected(true);
        Click(dialog, "cmdRemove");
        EXPECT_EQ(Rows(list), (QList<BrowserRow>{{"One", "/1", "No"}, {"Three", "/3", "Yes"}}));
        list->selectAll();
        Click(dialog, "cmdRemove");
        EXPECT_EQ(list->topLevelItemCount(), 0);
    });
    OpenPreferences(PreferencesPage::WwwBrowsers);
    EXPECT_TRUE(ReadSection("WWWBrowsers").isEmpty());
    // Looks at the file itself: no header of an emptied section may remain either.
    EXPECT_FALSE(SettingsFile().contains("WWWBrowsers"));
    EXPECT_EQ(frame->cboBrowser()->count(), 0);
    // Gives the signal a menu sends before it opens, so the items are read in the state a user
    // would find them in.
    emit window->menu("mnuFile")->aboutToShow();
    EXPECT_EQ(window->action("mnuFileBrowser0")->text(), "No Browsers Availiable");
    EXPECT_FALSE(window->action("mnuFileBrowser0")->isEnabled());
}

TEST_F(Preferences, TheBrowserDialogRefusesAnEmptyNameOrLocation) {
    QString caption;
    bool ddeTicked = false;
    modal.PushAccept([&](QDialog &dialog) {
        // PushScript leaves the closing to the handler. That is needed here, since the dialog must
        // survive two refused clicks on "cmdOK" and close by itself on the third.
        modal.PushScript([&](QDialog &browser) {
            caption = browser.windowTitle();
            ddeTicked = Find<QCheckBox>(browser, "chkDDE")->isChecked();
            // With both fields empty a single message comes, the one about the name. Once the name
            // is filled in, the next click complains about the location. That makes the two calls
            // counted at the end, in this order.
            Click(browser, "cmdOK"); // nothing typed
            EXPECT_TRUE(browser.isVisible());
            Find<QLineEdit>(browser, "txtName")->setText("Viewer");
            Click(browser, "cmdOK");
            EXPECT_TRUE(browser.isVisible());
            Find<QLineEdit>(browser, "txtLocation")->setText("/opt/viewer.sh");
            Find<QCheckBox>(browser, "chkDDE")->setChecked(false);
            Click(browser, "cmdOK");
            EXPECT_FALSE(browser.isVisible());
        });
        Click(dialog, "cmdAdd");
        EXPECT_EQ(Rows(Find<QTreeWidget>(dialog, "listViewBrowsers")),
                  (QList<BrowserRow>{{"Viewer", "/opt/viewer.sh", "No"}}));
        // Cancel changes nothing.
        modal.PushReject([](QDialog &browser) {
            Find<QLineEdit>(browser, "txtName")->setText("Other");
            Find<QLineEdit>(browser, "txtLocation")->setText("/other");
        });
        Click(dialog, "cmdAdd");
        EXPECT_EQ(Find<QTreeWidget>(dialog, "listViewBrowsers")->topLevelItemCount(), 1);
    });
    OpenPreferences(PreferencesPage::WwwBrowsers);
    EXPECT_EQ(caption, "Add WWW Browser");
    EXPECT_TRUE(ddeTicked);
    ASSERT_EQ(messages.calls.size(), 2);
    EXPECT_EQ(messages.calls[0].text, "You must enter a browser name.");
    EXPECT_EQ(messages.calls[0].title, "Browser name.");
    EXPECT_EQ(messages.calls[1].text, "You must enter a browser location.");
    EXPECT_EQ(messages.calls[1].title, "Browser Location");
    EXPECT_EQ(messages.calls[1].icon, MsgIcon::Exclamation);
    // Just the accepted browser is stored; "Other", typed in the cancelled dialog, is missing. The
    // cleared box gives the "No" at the end.
    EXPECT_EQ(ReadBrowserEntries(Settings()), QStringList{"Viewer&$/opt/viewer.sh&$No"});
}

TEST_F(Preferences, ABrowserOfTheSameNameIsReplacedOnYesAndAddedAgainOnNo) {
    // Two rows share the name "Viewer" on purpose, with another between them, so that one addition
    // can raise two questions and the order of asking shows in the result.
    WriteBrowsers({"Viewer&$/old&$No", "Other&$/o&$No", "Viewer&$/older&$No"});
    // The answers are used up in the order of the questions, and rows is the list expected
    // afterwards. A Yes ends the asking and replaces that row where it stands; a No moves on to
    // the next row of the same name above. When all are refused, the new browser is appended,
    // giving four rows.
    const struct {
        const char *name;
        QList<MsgAnswer> answers;
        QList<BrowserRow> rows;
    } cases[] = {
        // Asked from the last row up: Yes replaces the last "Viewer".
        {"YesAtTheFirstQuestion",
         {MsgAnswer::Yes},
         {{"Viewer", "/old", "No"}, {"Other", "/o", "No"}, {"Viewer", "/new", "Yes"}}},
        {"NoThenYes",
         {MsgAnswer::No, MsgAnswer::Yes},
         {{"Viewer", "/new", "Yes"}, {"Other", "/o", "No"}, {"Viewer", "/older", "No"}}},
        {"NoToBoth",
         {MsgAnswer::No, MsgAnswer::No},
         {{"Viewer", "/old", "No"},
          {"Other", "/o", "No"},
          {"Viewer", "/older", "No"},
          {"Viewer", "/new", "Yes"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The count of calls and the look at calls[0] below concern one case, so the calls of the
        // case before must go first.
        messages.Clear();
        for (MsgAnswer answer : c.answers)
            messages.PushAnswer(answer);
        // Rejecting the outer dialog keeps the additions out of the store, so each case starts
        // again from the same three browsers.
        modal.PushReject([&](QDialog &dialog) {
            modal.PushAccept([](QDialog &browser) {
                Find<QLineEdit>(browser, "txtName")->setText("Viewer");
                Find<QLineEdit>(browser, "txtLocation")->setText("/new");
            });
            Click(dialog, "cmdAdd");
            EXPECT_EQ(Rows(Find<QTreeWidget>(dialog, "listViewBrowsers")), c.rows);
        });
        OpenPreferences(PreferencesPage::WwwBrowsers);
        ASSERT_EQ(messages.calls.size(), c.answers.size());
        EXPECT_EQ(messages.calls[0].text,
                  "You already have a browser with that name.\r\nDo you wish to replace it?");
        EXPECT_EQ(messages.calls[0].title, "Replace Browser");
        EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNo);
    }
    // A name differing in case is another browser: no question.
    messages.Clear();
    modal.PushReject([&](QDialog &dialog) {
        modal.PushAccept([](QDialog &browser) {
            Find<QLineEdit>(browser, "txtName")->setText("viewer");
            Find<QLineEdit>(browser, "txtLocation")->setText("/new");
        });
        Click(dialog, "cmdAdd");
        // The three stored rows plus the new "viewer".
        EXPECT_EQ(Find<QTreeWidget>(dialog, "listViewBrowsers")->topLevelItemCount(), 4);
    });
    OpenPreferences(PreferencesPage::WwwBrowsers);
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(Preferences, EditingChangesEachSelectedRowInADialogOfItsOwn) {
    WriteBrowsers({"One&$/1&$Yes", "Two&$/2&$No", "Three&$/3&$yes"});
    QStringList shown;
    modal.PushAccept([&](QDialog &dialog) {
        auto *list = Find<QTreeWidget>(dialog, "listViewBrowsers");
        Click(dialog, "cmdEdit"); // nothing selected: no dialog
        list->topLevelItem(0)->setSelected(true);
        list->topLevelItem(2)->setSelected(true);
        const auto edit = [&](const QString &name) {
            // The name is captured by value because this handler runs later, when the edit helper
            // has returned and the text it was given no longer exists. The rest is captured by
            // reference and outlives the click on "cmdEdit".
            modal.PushAccept([&, name](QDialog &browser) {
                shown << Find<QLineEdit>(browser, "txtName")->text() + "|" +
                             Find<QLineEdit>(browser, "txtLocation")->text() + "|" +
                             (Find<QCheckBox>(browser, "chkDDE")->isChecked() ? "ticked" : "clear");
                Find<QLineEdit>(browser, "txtName")->setText(name);
                Find<QCheckBox>(browser, "chkDDE")->setChecked(true);
            });
        };
        // The handlers are taken in the order they were queued, and the rows are edited from the
        // last one up. So the first handler meets "Three" and renames it "Third", and the second
        // meets "One". Swapping these two lines would swap the names.
        edit("Third");
        edit("First");
        Click(dialog, "cmdEdit");
    });
    OpenPreferences(PreferencesPage::WwwBrowsers);
    // The preferences dialog and one browser dialog for each of the two selected rows. The earlier
    // click with nothing selected would have made it four.
    EXPECT_EQ(modal.runs.size(), 3);
    EXPECT_EQ(shown, (QStringList{"Three|/3|clear", "One|/1|ticked"})); // last row first
    // The rows keep their places, and "Two", which was not selected, is unchanged. Both edited
    // rows end in "Yes" because the handler ticks the box.
    EXPECT_EQ(ReadBrowserEntries(Settings()),
              (QStringList{"First&$/1&$Yes", "Two&$/2&$No", "Third&$/3&$Yes"}));
}

TEST_F(Preferences, BrowseFillsTheLocationWithTheChosenProgram) {
    FileDialogRequest asked;
    modal.PushReject([&](QDialog &dialog) {
        modal.PushReject([&](QDialog &browser) {
            // The file dialog's answer has to be waiting before the click, since "cmdBrowse" asks
            // for it at once. The nullopt queued further down stands for a cancelled choice, after
            // which the location must still hold the path chosen before.
            dialogs.openResults.enqueue(QString("/opt/web browser/run.sh"));
            Click(browser, "cmdBrowse");
            EXPECT_EQ(Find<QLineEdit>(browser, "txtLocation")->text(), "/opt/web browser/run.sh");
            dialogs.openResults.enqueue(std::nullopt);
            Click(browser, "cmdBrowse");
            EXPECT_EQ(Find<QLineEdit>(browser, "txtLocation")->text(), "/opt/web browser/run.sh");
        });
        Click(dialog, "cmdAdd");
    });
    OpenPreferences(PreferencesPage::WwwBrowsers);
    ASSERT_EQ(dialogs.fileRequests.size(), 2);
    const FileDialogRequest &request = dialogs.fileRequests[0].request;
    EXPECT_EQ(dialogs.fileRequests[0].kind, FileDialogCall::Kind::Open);
    EXPECT_EQ(request.title, "Browser Location.");
    EXPECT_EQ(request.filter, "Program (*.exe)|*.exe|All Files (*.*)|*.*");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.executableFilter, 1);
}

TEST_F(Preferences, APickedTagColorShowsAtOnceAndIsStoredOnlyOnOk) {
    Coloring().ColoredView = true;
    DocumentWindow *window = NewDocument();
    window->txtHtml()->SetText("<p>x</p>");
    RefreshDocument(window);
    // Cleared after the text has been set and coloured, so that the check near the end can tell
    // whether recolouring alone marks the document as changed.
    window->document()->setChanged(false);
    const QColor before(Coloring().TagColorRed, Coloring().TagColorGreen, Coloring().TagColorBlue);
    // Position 0 is the "<" of "<p>" and so has the tag colour. This confirms the starting point
    // before any new colour is picked.
    ASSERT_EQ(window->txtHtml()->ColorAt(0), before);
    const QColor picked(200, 10, 20);
    QColor sample;
    modal.PushReject([&](QDialog &dialog) {
        // A cancelled colour code dialog changes nothing.
        modal.PushReject(
            [&](QDialog &colors) { static_cast<ColorWizard &>(colors).hsbGreen()->setValue(255); });
        Click(dialog, "cmdGetColor");
        EXPECT_EQ(window->txtHtml()->ColorAt(0), before);
        modal.PushAccept([&](QDialog &colors) {
            auto *wizard = qobject_cast<ColorWizard *>(&colors);
            ASSERT_NE(wizard, nullptr);
            wizard->hsbRed()->setValue(picked.red());
            wizard->hsbGreen()->setValue(picked.green());
            wizard->hsbBlue()->setValue(picked.blue());
        });
        Click(dialog, "cmdGetColor");
        sample = Find<QLabel>(dialog, "lblTagColor")->palette().color(QPalette::Window);
        EXPECT_EQ(window->txtHtml()->ColorAt(0), picked); // at once, before "&Ok"
    });
    OpenPreferences();
    EXPECT_EQ(sample, picked);
    // The outer dialog was cancelled, yet the picked colour stays in force for the running
    // program. It is the store that Cancel leaves alone.
    EXPECT_EQ(QColor(Coloring().TagColorRed, Coloring().TagColorGreen, Coloring().TagColorBlue),
              picked);
    EXPECT_FALSE(Stored("Colors", "ViewRed")); // Cancel: not stored
    EXPECT_FALSE(window->document()->isChanged());

    // Accepted without touching a control. The store holds no colour yet, so the values 200, 10
    // and 20 written now must come from the colour in force since the first opening.
    modal.PushAccept();
    OpenPreferences();
    EXPECT_EQ(Stored("Colors", "ViewRed"), "200");
    EXPECT_EQ(Stored("Colors", "ViewGreen"), "10");
    EXPECT_EQ(Stored("Colors", "ViewBlue"), "20");
}

TEST_F(Preferences, EveryCloseAppliesWordWrapAndRefillsTheBrowserList) {
    DocumentWindow *window = NewDocument();
    // A right margin of 0 is the wrapped state and 999999 the unwrapped one, as the two closings
    // below show. A new window starts wrapped because word wrap is on by default.
    ASSERT_EQ(window->txtHtml()->RightMargin(), 0);
    // Cancel: what the store holds now is applied, whatever the dialog showed.
    modal.PushReject([&](QDialog &) {
        // Changes the store behind the open dialog, whose own box still shows the old value.
        // Finding the text unwrapped and "Late" in the combo box proves that closing reads the
        // store afresh and does not use the dialog's controls.
        WriteSetting(setting::WordWrap, false);
        WriteBrowsers({"Late&$/late&$No"});
    });
    OpenPreferences();
    EXPECT_EQ(window->txtHtml()->RightMargin(), 999999);
    ASSERT_EQ(frame->cboBrowser()->count(), 1);
    EXPECT_EQ(frame->cboBrowser()->itemText(0), "Late");

    modal.PushAccept(
        [&](QDialog &dialog) { Find<QCheckBox>(dialog, "chkWordWrap")->setChecked(true); });
    OpenPreferences();
    EXPECT_EQ(window->txtHtml()->RightMargin(), 0);
}

TEST_F(Preferences, DamagedValuesShowTheDefaults) {
    // Written straight into the file, past the settings functions, so that it can hold texts the
    // dialog would not store itself. Truncating drops whatever was there, and the close below
    // flushes the text before the dialog reads it.
    QFile file(Settings().filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Options]\nClock=abc\nDate Style=x\nWord Wrap=maybe\nUppercase=yes\n"
               "Short Names=12\n[View]\nColor=perhaps\nAutoOpen=\n[WWWBrowsers]\n"
               "Browser1=just a name\n");
    file.close();
    modal.PushAccept([&](QDialog &dialog) {
        EXPECT_TRUE(Find<QRadioButton>(dialog, "opt12hr")->isChecked());
        EXPECT_EQ(Find<QComboBox>(dialog, "cboDateFormat")->currentIndex(), 0);
        EXPECT_TRUE(Find<QCheckBox>(dialog, "chkWordWrap")->isChecked());
        EXPECT_FALSE(Find<QCheckBox>(dialog, "chkUppercase")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(dialog, "chkShortNames")->isChecked()); // a number: true
        EXPECT_TRUE(Find<QRadioButton>(dialog, "optColor")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(dialog, "chkAutoOpen")->isChecked());
        EXPECT_EQ(Rows(Find<QTreeWidget>(dialog, "listViewBrowsers")),
                  (QList<BrowserRow>{{"just a name", "", "No"}}));
    });
    OpenPreferences();
    // "&Ok" replaces the unreadable texts with the values the controls showed: the 12 hour clock
    // is 0 and the first date format is 0.
    EXPECT_EQ(Stored("Options", "Clock"), "0");
    EXPECT_EQ(Stored("Options", "Date Style"), "0");
    // An entry without separators is taken whole as the name. The location is then empty and
    // reload is "No", and the entry is written back in its full three-part form.
    EXPECT_EQ(Stored("WWWBrowsers", "Browser1"), "just a name&$&$No");

    // A style beyond the three named ones is the fourth format.
    WriteSetting(setting::DateStyle, 7);
    modal.PushReject([&](QDialog &dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog, "cboDateFormat")->currentIndex(), 3);
    });
    OpenPreferences();
}

TEST_F(Preferences, HelpOpensTheTopicsOfBothDialogs) {
    modal.PushReject([&](QDialog &dialog) {
        Click(dialog, "cmdHelp");
        // Queued after the first help click and before "cmdAdd", so the help calls arrive in a
        // fixed order: index 0 belongs to the preferences dialog, index 1 to the browser dialog.
        modal.PushReject([](QDialog &browser) { Click(browser, "cmdHelp"); });
        Click(dialog, "cmdAdd");
    });
    OpenPreferences();
    ASSERT_EQ(dialogs.helpCalls.size(), 2);
    EXPECT_EQ(dialogs.helpCalls[0].command, HelpCommand::Keyword);
    EXPECT_EQ(dialogs.helpCalls[0].key, "Preferences Dialog Box");
    EXPECT_EQ(dialogs.helpCalls[1].key, "Add Browser Dialog Box");
}

TEST_F(Preferences, TheExplanationsKeepTheirWording) {
    modal.PushReject([&](QDialog &dialog) {
        // Compared letter for letter, double spaces and the final line break included, so a change
        // of wording in the dialog has to be made here as well.
        EXPECT_EQ(Find<QPlainTextEdit>(dialog, "txtpersonal")->toPlainText(),
                  "This information will be used to construct you signature.  Your signature "
                  "will appear at the bottom of the document and frames template.  If you do not "
                  "want any personal information inserted into your webpages automatically then "
                  "uncheck the box labled \"Include Personal Information in Signature.\"\n");
        EXPECT_EQ(Find<QPlainTextEdit>(dialog, "txtDate")->toPlainText(),
                  "This step allows you to set how you want the time and date to be displayed "
                  "when it is inserted into your documents.  Several settings are availiable.\n");
        EXPECT_TRUE(Find<QPlainTextEdit>(dialog, "txtDate")->isReadOnly());
    });
    OpenPreferences(PreferencesPage::DateTime);
}

TEST_F(Preferences, EachCallerOpensItsPage) {
    const struct {
        PreferencesPage page;
        const char *tab;
    } cases[] = {
        {PreferencesPage::General, "General"},    {PreferencesPage::Personal, "Personal"},
        {PreferencesPage::Files, "Files"},        {PreferencesPage::WwwBrowsers, "WWW Browsers"},
        {PreferencesPage::DateTime, "Date/Time"}, {PreferencesPage::HtmlTags, "HTML Tags"},
    };
    for (const auto &c : cases) {
        QString shown;
        modal.PushReject([&](QDialog &dialog) {
            auto *tabs = Find<QTabWidget>(dialog, "tabPreferences");
            shown = tabs->tabText(tabs->currentIndex());
            // With this environment variable set, a picture of each page is saved under the page's
            // number for looking at by eye. No check depends on it.
            if (qEnvironmentVariableIsSet("TARVANE_GRAB"))
                dialog.grab().save(QStringLiteral("/tmp/prefs_%1.png").arg(int(c.page)));
        });
        OpenPreferences(c.page);
        EXPECT_EQ(shown, c.tab);
    }
    // The Options menu's item of a document window opens "HTML Tags".
    DocumentWindow *window = NewDocument();
    QString shown;
    modal.PushReject([&](QDialog &dialog) {
        auto *tabs = Find<QTabWidget>(dialog, "tabPreferences");
        shown = tabs->tabText(tabs->currentIndex());
    });
    // The menu is announced as about to open before its item is read, so the enabled state and the
    // text are those seen at that moment. Triggering the item then runs the dialog with the
    // handler queued above.
    emit window->menu("mnuOptions")->aboutToShow();
    QAction *item = window->action("mnuOptionsPreferences");
    ASSERT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), "&Preferences...");
    item->trigger();
    EXPECT_EQ(shown, "HTML Tags");
}

// The dialog keeps one size whichever page it opens on and whichever tab is chosen: the
// largest page sets it, so no tab makes it jump.
TEST_F(Preferences, EveryTabShowsInTheSameSize) {
    // Runs through the pages by number and casts it to PreferencesPage, so the enumeration has to
    // cover 0 to 5. A page added to the dialog needs a higher limit here.
    for (int opened = 0; opened < 6; ++opened) {
        SCOPED_TRACE("opened on page " + std::to_string(opened));
        modal.PushReject([&](QDialog &dialog) {
            auto *tabs = Find<QTabWidget>(dialog, "tabPreferences");
            const QSize first = dialog.size();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                // Layout changes caused by switching tabs may still be waiting in the event queue.
                // Without handling them first, the sizes measured below could be those from before
                // the switch.
                QApplication::processEvents();
                EXPECT_EQ(dialog.size(), first) << tabs->tabText(i).toStdString();
                // Every page has the room it asks for.
                QWidget *page = tabs->widget(i);
                EXPECT_GE(page->height(), page->minimumSizeHint().height());
                EXPECT_GE(page->width(), page->minimumSizeHint().width());
            }
        });
        OpenPreferences(static_cast<PreferencesPage>(opened));
    }
}

TEST_F(Preferences, EscCancelsAndStillRefillsTheBrowserList) {
    // An empty combo box and one stored browser: the single entry counted at the end can then have
    // come just from the refill on closing.
    frame->cboBrowser()->clear();
    WriteBrowsers({"One&$/1&$No"});
    // The handler ends the dialog itself by sending the Esc key, so the result recorded for the
    // run comes from the dialog's own handling of that key. The box ticked beforehand gives Cancel
    // something to discard.
    modal.PushScript([&](QDialog &dialog) {
        Find<QCheckBox>(dialog, "chkUppercase")->setChecked(true);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    OpenPreferences();
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(modal.runs[0].result, QDialog::Rejected);
    EXPECT_FALSE(Stored("Options", "Uppercase"));
    EXPECT_EQ(frame->cboBrowser()->count(), 1);
}

// Tab goes from the tab bar through the controls of the page in view, then to the buttons.
TEST_F(Preferences, TabbingGoesThroughThePageInViewThenTheButtons) {
    const QStringList buttons = {"cmdHelp", "cmdOk", "cmdCancel"};
    // One list for each tab, in tab order, without the shared buttons that are appended when
    // comparing. A pair of radio buttons is a single stop, at the checked one: "opt12hr" and
    // "optColor" appear, "opt24hr" and "optPlain" do not.
    const QList<QStringList> pages = {
        {"chkWordWrap", "chkUppercase", "chkPersonal", "chkShortNames", "chkStrip", "chkSub",
         "chkSplash", "chkSelection", "chkDocTemp"},
        {"txtpersonal", "txtName", "txtCompany", "txtEmail"},
        {"txtDefaultExt", "lstDoc", "cmdDocAdd", "cmdDocRemove", "lstFile", "cmdFilesAdd",
         "cmdFilesRemove"},
        {"listViewBrowsers", "cmdAdd", "cmdEdit", "cmdRemove"},
        {"txtDate", "chkDateOnly", "opt12hr", "cboDateFormat"},
        {"optColor", "chkAutoUpdate", "chkAutoOpen", "cmdGetColor"},
    };
    QList<QStringList> visited;
    modal.PushReject([&](QDialog &dialog) {
        auto *tabs = Find<QTabWidget>(dialog, "tabPreferences");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            // Qt reports a focus widget just for the active window, so the dialog is activated
            // before the tab bar is given the focus as the starting point.
            dialog.activateWindow();
            tabs->tabBar()->setFocus();
            QStringList names;
            // The limit ends the loop if the focus never gets back to the tab bar. The longest
            // round is the first page, with nine controls, three buttons and the step back, 13 key
            // presses, so 20 leaves room.
            for (int n = 0; n < 20; ++n) {
                QWidget *focused = QApplication::focusWidget();
                if (!focused)
                    break;
                QTest::keyClick(focused, Qt::Key_Tab);
                // Back at the start, the round is complete. The tab bar itself is not recorded.
                if (QApplication::focusWidget() == tabs->tabBar())
                    break;
                names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                      : QString("(none)"));
            }
            visited << names;
        }
    });
    OpenPreferences();
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(visited.size(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(visited[i], pages[i] + buttons) << "page " << i;
}

} // namespace
} // namespace tarvane::test
