// The help's menu topics name every item of the real menus, with its key: a menu item added,
// renamed or given another key shows here until its topic says so.

#include "FrameFixture.h"

#include "editor/Documents.h"
#include "platform/HelpIndex.h"

#include "support/HelpTopics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace tarvane::test {
namespace {

// A menu caption as the help writes it: without the access key's "&" ("&&" is one "&") and
// without the "..." of an item that opens a dialog.
QString Caption(QString text) {
    text = text.left(text.indexOf(u'\t'));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text.trimmed();
}

// The key an item shows: its shortcut, or the key written after a tab in its text.
QString Key(const QAction *action) {
    const qsizetype tab = action->text().indexOf(u'\t');
    if (tab >= 0)
        return action->text().mid(tab + 1);
    return action->shortcut().toString(QKeySequence::NativeText);
}

struct Missing {
    QStringList captions, keys;
};

// Every item of the menu and its submenus, but the lists the editor fills as it runs (the
// recent files, the windows, the browsers) and the escape sequences' characters.
void CheckItems(QMenu *menu, const QString &topic, Missing &missing) {
    emit menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString caption = Caption(action->text());
        static const QRegularExpression filled(QStringLiteral(R"(^(\d |/|No Browsers))"));
        if (filled.match(caption).hasMatch())
            continue;
        if (!topic.contains(caption))
            missing.captions << caption;
        const QString key = Key(action);
        if (!key.isEmpty() && !topic.contains(key))
            missing.keys << caption + QStringLiteral(" ") + key;
        if (action->menu() && caption != QLatin1String("Escape Sequences"))
            CheckItems(action->menu(), topic, missing);
    }
}

class HelpMenusTest : public FrameTest {
protected:
    void CheckBar() {
        const QString html = ReadHelpFile();
        ASSERT_FALSE(html.isEmpty());
        int menus = 0;
        for (QAction *bar : frame->menuBar()->actions()) {
            if (!bar->menu() || !bar->isVisible())
                continue;
            ++menus;
            const QString name = Caption(bar->text());
            const QString anchor = QStringLiteral("menu-") + name.toLower();
            const QString topic = TopicText(html, anchor);
            EXPECT_FALSE(topic.isEmpty()) << "no topic " << anchor.toStdString();
            Missing missing;
            CheckItems(bar->menu(), topic, missing);
            EXPECT_TRUE(missing.captions.isEmpty())
                << name.toStdString() << " Menu does not name: "
                << missing.captions.join(QStringLiteral(", ")).toStdString();
            EXPECT_TRUE(missing.keys.isEmpty())
                << name.toStdString() << " Menu does not give the keys of: "
                << missing.keys.join(QStringLiteral(", ")).toStdString();
        }
        EXPECT_GT(menus, 1);
    }
};

TEST_F(HelpMenusTest, TheMenuTopicsNameEveryItemOfADocumentWindowAndItsKey) {
    StartFrame();
    ASSERT_NE(NewDocument(), nullptr);
    CheckBar();
}

TEST_F(HelpMenusTest, TheMenuTopicsNameEveryItemOfTheFrameWithoutDocuments) {
    StartFrame();
    ASSERT_FALSE(AnyDocumentOpen());
    CheckBar();
}

} // namespace
} // namespace tarvane::test
