// Every shortcut of the menu tables, pressed as a real key: it runs its own item once and
// nothing else (no other item, no window's own key standing in the way).

#include "FrameFixture.h"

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
        ASSERT_EQ(QApplication::focusWidget(), window->txtHtml());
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

    window->state().Dirty = false;
    Press(window->txtHtml(), QKeySequence(QStringLiteral("Ctrl+F4")));
    EXPECT_EQ(Documents().openWindows(), QVector<DocumentWindow *>{keep});
}

} // namespace
} // namespace tarvane::test
