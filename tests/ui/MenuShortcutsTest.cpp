// Every shortcut of the menu tables, pressed as a real key: it runs its own item once and
// nothing else (no other item, no window's own key standing in the way).

#include "FrameFixture.h"

#include "editor/CommandRegistry.h"
#include "editor/Document.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "platform/ScriptedModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <map>

namespace tarvane::test {
namespace {

// Every item of a menu tree that has a key of its own, submenus included.
void CollectKeyedItems(QMenu *menu, QList<QAction *> &items) {
    for (QAction *action : menu->actions()) {
        if (action->menu())
            CollectKeyedItems(action->menu(), items);
        else if (!action->isSeparator() && !action->shortcut().isEmpty())
            items << action;
    }
}

QList<QAction *> KeyedItems(const QList<QMenu *> &menus) {
    QList<QAction *> items;
    for (QMenu *menu : menus)
        CollectKeyedItems(menu, items);
    return items;
}

QString NameOf(const QAction *action) {
    return action->text() + " (" + action->shortcut().toString() + ")";
}

// Counts the triggers of every item of a set while it lives.
class TriggerCounter {
public:
    explicit TriggerCounter(const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            const std::string name = NameOf(action).toStdString();
            connections_ << QObject::connect(action, &QAction::triggered,
                                             [this, name] { ++counts[name]; });
        }
    }
    ~TriggerCounter() {
        for (const QMetaObject::Connection &c : connections_)
            QObject::disconnect(c);
    }
    std::map<std::string, int> counts;

private:
    QList<QMetaObject::Connection> connections_;
};

void Press(QWidget *target, const QKeySequence &key) {
    QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
    QApplication::processEvents();
}

class MenuShortcuts : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Four recent entries, so that Ctrl+Shift+F1..F4 have visible items; their files are
        // gone, so a click only says so.
        for (int i = 4; i >= 1; --i)
            AddToRecentFiles(TempPath(QStringLiteral("gone%1.html").arg(i)));
    }
    // The items whose commands are not part of the editor yet are disabled; their keys are
    // checked all the same.
    static void EnableAll(const QList<QAction *> &actions) {
        for (QAction *action : actions)
            action->setEnabled(true);
    }
    // Makes `window` the active one with the focus in its text.
    static void FocusText(DocumentWindow *window) {
        // A wizard's dialog that just closed leaves no active window behind.
        QApplication::setActiveWindow(window->window());
        ActivateDocument(window);
        window->txtHtml()->setFocus();
        QApplication::processEvents();
    }
    // Each press may ask for a file; a Cancel is ready for it.
    void ReadyDialogs() {
        dialogs.openResults.enqueue(std::nullopt);
        dialogs.saveResults.enqueue(std::nullopt);
    }
};

TEST_F(MenuShortcuts, FrameMenuKeysRunTheirItemOnce) {
    MainFrame &f = StartFrame();
    QList<QMenu *> menus;
    for (QAction *entry : f.menuBar()->actions())
        if (entry->menu())
            menus << entry->menu();
    const QList<QAction *> items = KeyedItems(menus);
    EXPECT_GE(items.size(), 6); // New, Open, the four recent files at least
    for (QAction *item : items) {
        SCOPED_TRACE(NameOf(item).toStdString());
        ASSERT_FALSE(AnyDocumentOpen());
        EnableAll(items);
        ReadyDialogs();
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        TriggerCounter counter(items);

        Press(target, item->shortcut());

        EXPECT_EQ(counter.counts, (std::map<std::string, int>{{NameOf(item).toStdString(), 1}}));
        for (DocumentWindow *window : Documents().openWindows())
            window->closeConfirmed(); // File New opened one
        QApplication::processEvents();
    }
}

TEST_F(MenuShortcuts, DocumentAndHtmlMenuKeysInTheTextRunTheirItemOnce) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    const QList<QAction *> items = KeyedItems(window->menus());
    EXPECT_GE(items.size(), 25); // the File, Options and HTML menus' keys
    ASSERT_NE(window->menu("mnuHtml"), nullptr);
    EnableAll(items);
    for (QAction *item : items) {
        SCOPED_TRACE(NameOf(item).toStdString());
        FocusText(window);
        ASSERT_TRUE(window->txtHtml()->hasFocus());
        ReadyDialogs();
        // The wizards' keys open their dialog: Cancel.
        ScriptedModalDialogs modal;
        ScopedModalDialogRunner useModal(modal);
        modal.PushReject({});
        TriggerCounter counter(items);

        Press(window->txtHtml(), item->shortcut());

        EXPECT_EQ(counter.counts, (std::map<std::string, int>{{NameOf(item).toStdString(), 1}}));
        for (DocumentWindow *other : Documents().openWindows())
            if (other != window)
                other->closeConfirmed(); // File New opened one
    }
}

TEST_F(MenuShortcuts, CtrlF4ClosesTheDocumentWindowAndCtrlWWritesAnAddress) {
    StartFrame();
    DocumentWindow *keep = NewDocument();
    DocumentWindow *window = NewDocument();
    FocusText(window);
    window->txtHtml()->SetText("here");
    window->txtHtml()->SetSelection(0, 4);

    Press(window->txtHtml(), QKeySequence(QStringLiteral("Ctrl+W")));
    EXPECT_EQ(window->txtHtml()->Text(), "<address>here</address>");
    EXPECT_EQ(Documents().openWindows().size(), 2);

    window->document()->setChanged(false);
    Press(window->txtHtml(), QKeySequence(QStringLiteral("Ctrl+F4")));
    EXPECT_EQ(Documents().openWindows(), QVector<DocumentWindow *>{keep});
}

// Every key is in the registry's shortcut column: no caption carries one as text. The keys
// the text box handles itself are shown beside their item and left to the box.
TEST_F(MenuShortcuts, EveryKeyComesFromTheShortcutColumn) {
    MainFrame &f = StartFrame();
    DocumentWindow *window = NewDocument();
    QList<QMenu *> menus = window->menus();
    for (QAction *entry : f.menuBar()->actions())
        if (entry->menu())
            menus << entry->menu();
    QList<QAction *> items;
    std::function<void(QMenu *)> collect = [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->menu())
                collect(action->menu());
            else if (!action->isSeparator())
                items << action;
        }
    };
    for (QMenu *menu : menus)
        collect(menu);
    for (QAction *item : items) {
        SCOPED_TRACE(item->objectName().toStdString());
        const Command *command = Commands().find(item->objectName());
        if (command && command->keyUse == KeyUse::ShownOnly) {
            EXPECT_TRUE(item->shortcut().isEmpty());
            EXPECT_EQ(item->text(), MenuTextWithKey(command->caption, command->shortcut));
        } else {
            EXPECT_FALSE(item->text().contains(u'\t'));
        }
    }
    const std::pair<const char *, const char *> shownOnly[] = {
        {"mnuEditIndex0", "&Undo\tCtrl+Z"}, {"mnuEditIndex2", "Cu&t\tCtrl+X"},
        {"mnuEditIndex3", "&Copy\tCtrl+C"}, {"mnuEditIndex4", "&Paste\tCtrl+V"},
        {"mnuEditIndex5", "&Delete\tDel"},  {"mnuEditIndex7", "&Select All\tCtrl+A"},
    };
    for (const auto &[id, text] : shownOnly)
        EXPECT_EQ(window->action(id)->text(), text) << id;
    EXPECT_EQ(window->action("mnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(window->action("mnuHelpContents")->text(), "&Contents...");
}

TEST_F(MenuShortcuts, F1OnTheEmptyFrameOpensTheHelpContents) {
    MainFrame &f = StartFrame();
    ASSERT_FALSE(AnyDocumentOpen());
    QApplication::setActiveWindow(&f);
    Press(QApplication::focusWidget() ? QApplication::focusWidget() : &f, QKeySequence(Qt::Key_F1));
    ASSERT_EQ(dialogs.helpCalls.size(), 1);
    EXPECT_EQ(dialogs.helpCalls[0].command, HelpCommand::Contents);
}

} // namespace
} // namespace tarvane::test
