// The clipboard: "\n" line ends on the way in, the system clipboard and the in-memory one.

#include "platform/ScriptedClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace tarvane;

namespace {

// One table serves the conversion itself, the system clipboard and the scripted one, so the three
// are held to the same rules. Only the CR directly before an LF is dropped: "a\r\r\nb" keeps its
// first CR. The name identifies the row in a failure.
const struct LineEndCase {
    const char *name;
    QString given;
    QString stored;
} kLineEnds[] = {
    {"NoBreaks", "plain text", "plain text"},
    {"Empty", "", ""},
    {"CrLf", "one\r\ntwo\r\n", "one\ntwo\n"},
    {"ParagraphSeparator", QString("one") + QChar(0x2029) + "two", "one\ntwo"},
    {"LineSeparator", QString("one") + QChar(0x2028) + "two", "one\ntwo"},
    {"LfStays", "one\ntwo", "one\ntwo"},
    {"LoneCrStays", "one\rtwo\r", "one\rtwo\r"},
    {"CrBeforeCrLf", "a\r\r\nb", "a\r\nb"},
    {"BlankLines", "\r\n\r\n", "\n\n"},
    {"Mixed", QString("<p>\r\n") + QChar(0x2029) + "</p>\n", "<p>\n\n</p>\n"},
};

TEST(ClipboardTest, LineEndsBecomeNewlines) {
    for (const LineEndCase &c : kLineEnds)
        EXPECT_EQ(ClipboardService::ClipboardLineEnds(c.given), c.stored) << c.name;
}

// The text is read back twice, through the service and straight from Qt, to show that the
// conversion happens when storing and not just in Text().
TEST(ClipboardTest, TheSystemClipboardGetsTextWithNewlines) {
    QtClipboardService clipboard;
    for (const LineEndCase &c : kLineEnds) {
        SCOPED_TRACE(c.name);
        clipboard.SetText(c.given);
        EXPECT_EQ(clipboard.Text(), c.stored);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.stored);
    }
}

TEST(ClipboardTest, TheSelectionLeavesTheClipboardAlone) {
    QtClipboardService clipboard;
    clipboard.SetText("copied");
    clipboard.SetSelectionText("selected\r\ntext");
    EXPECT_EQ(clipboard.Text(), "copied");
    // Not every platform has a separate mouse selection, so its content is checked only where
    // there is one. That the clipboard keeps "copied" is checked everywhere.
    if (QtClipboardService::HasSelection()) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), "selected\ntext");
    }
}

TEST(ClipboardTest, TheScriptedClipboardStoresWhatTheSystemOneWould) {
    ScriptedClipboard clipboard;
    // Until this object goes out of scope, Clipboard() returns the scripted clipboard. It is
    // declared after the clipboard so that it is destroyed first.
    ScopedClipboardService use(clipboard);
    for (const LineEndCase &c : kLineEnds) {
        SCOPED_TRACE(c.name);
        Clipboard().SetText(c.given);
        EXPECT_EQ(clipboard.text, c.stored);
        EXPECT_EQ(Clipboard().Text(), c.stored);
        Clipboard().SetSelectionText(c.given);
        EXPECT_EQ(clipboard.selectionText, c.stored);
    }
    // Each row made one call of either kind, so the counts equal the table size. The row with
    // empty text counts too, and the two counters are separate.
    EXPECT_EQ(clipboard.setCount, int(std::size(kLineEnds)));
    EXPECT_EQ(clipboard.selectionSetCount, int(std::size(kLineEnds)));
}

// A null installed service means that nothing is overridden, and Clipboard() then falls back to
// the Qt one. This test would fail if an earlier one left its service installed.
TEST(ClipboardTest, ScopeRestoresTheSystemClipboard) {
    EXPECT_EQ(InstalledClipboardService(), nullptr);
    EXPECT_NE(dynamic_cast<QtClipboardService *>(&Clipboard()), nullptr);
    {
        ScriptedClipboard clipboard;
        ScopedClipboardService use(clipboard);
        EXPECT_EQ(&Clipboard(), &clipboard);
    }
    EXPECT_EQ(InstalledClipboardService(), nullptr);
}

} // namespace
