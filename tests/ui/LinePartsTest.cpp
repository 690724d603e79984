// A very long line shown in parts: the parts are the box's alone. Whatever is typed,
// pasted, deleted, undone or redone, the text read back, copied, saved and kept for
// recovery is the text with none of the breaks between parts in it.

#include "FrameFixture.h"

#include "editor/Document.h"
#include "editor/DocumentSaving.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/PartBreaks.h"
#include "editor/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>
#include <random>

namespace tarvane::test {
namespace {

// A page whose second line is some 26,000 characters long.
QString PageWithALongLine() {
    QString longLine;
    for (int i = 0; i < 2000; ++i)
        longLine += QStringLiteral("<td>c%1</td>").arg(i % 10);
    return QStringLiteral("<table>\n") + longLine + QStringLiteral("\n</table>\n");
}

class LineParts : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartFrame();
        window = NewDocument();
        box = window->txtHtml();
        box->SetText(PageWithALongLine());
        model = PageWithALongLine();
    }

    QTextDocument *doc() const { return box->TextDocument(); }
    // Where a position of the box is in the text: the part breaks before it are not text.
    int TextPos(int pos) const {
        const std::vector<int> breaks = PartBreaksIn(doc(), 0, box->TextLength());
        return pos - int(std::lower_bound(breaks.begin(), breaks.end(), pos) - breaks.begin());
    }
    QByteArray Saved() {
        const QString path = TempPath(QStringLiteral("page.html"));
        EXPECT_EQ(WriteDocumentText(*window->document(), path, TextFileFormat{}, nullptr),
                  TextWrite::Written);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QString Lines() const {
        QStringList lines;
        window->document()->ForEachLine([&](QStringView line) {
            lines << line.toString();
            return true;
        });
        return lines.join(u'\n');
    }
    // The first position of a part after the first.
    int PartStart(int n = 1) const {
        int seen = 0;
        for (QTextBlock b = doc()->begin(); b.isValid(); b = b.next())
            if (ContinuesLine(b) && ++seen == n)
                return b.position();
        return -1;
    }
    void Key(Qt::Key key) { QTest::keyClick(box->focusProxy(), key); }

    DocumentWindow *window = nullptr;
    RichTextBox *box = nullptr;
    QString model;
};

TEST_F(LineParts, TheLongLineIsShownInPartsAndEveryWayOutGivesTheTextAsItWas) {
    EXPECT_GT(doc()->blockCount(), 14); // 26,000 characters in parts of at most 2,000
    EXPECT_EQ(window->document()->lineCount(), 4);
    EXPECT_EQ(box->PlainText(), model);
    EXPECT_EQ(Lines(), model);
    EXPECT_EQ(Saved(), model.toUtf8());

    // A selection across a break (four characters before it, five after) copies the
    // characters either side and nothing between.
    const int at = PartStart();
    box->SetSelection(at - 5, 10);
    EXPECT_EQ(box->SelText(), model.mid(TextPos(at) - 4, 9));
    box->Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), model.mid(TextPos(at) - 4, 9));
    EXPECT_EQ(box->Styled(at - 5, 10).text, model.mid(TextPos(at) - 4, 9));
}

TEST_F(LineParts, TheStatusBarCountsTheLineAsOneLine) {
    window->document()->setChanged(false);
    const int at = PartStart(3);
    box->SetSelStart(at + 5);
    // Line 2 of the text, after "<table>\n"; its column counts the parts before.
    EXPECT_EQ(DocumentPanel(*frame),
              QStringLiteral("Ln 2, Col %1   UTF-8   LF").arg(TextPos(at + 5) - 8 + 1));
    box->SetSelStart(box->TextLength());
    EXPECT_EQ(DocumentPanel(*frame), "Ln 4, Col 1   UTF-8   LF");
}

TEST_F(LineParts, KeysBesideABreakDoWhatTheyWouldOnTheWholeLine) {
    const int at = PartStart(2);
    const int text = TextPos(at);
    struct Case {
        const char *name;
        int pos;
        Qt::Key key;
        int removedAt; // -1: a line break goes in at the caret
    } cases[] = {
        {"Enter at the start of a part", at, Qt::Key_Return, -1},
        {"Enter within a part", at + 3, Qt::Key_Return, -1},
        {"Backspace at the start of a part", at, Qt::Key_Backspace, text - 1},
        {"Delete at the end of a part", at - 1, Qt::Key_Delete, text},
        {"Delete within a part", at + 2, Qt::Key_Delete, text + 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box->SetText(PageWithALongLine());
        QString expected = PageWithALongLine();
        const int pos = c.pos; // the positions of the text loaded afresh are the same
        box->SetSelStart(pos);
        Key(c.key);
        if (c.removedAt < 0)
            expected.insert(TextPos(pos), u'\n');
        else
            expected.remove(c.removedAt, 1);
        EXPECT_EQ(box->PlainText(), expected);
        EXPECT_EQ(Saved(), expected.toUtf8());
        // The caret stays where it was in the text, before or after the break alike.
        if (c.removedAt >= 0)
            EXPECT_EQ(TextPos(box->SelStart()), c.removedAt);
        box->Undo();
        EXPECT_EQ(box->PlainText(), PageWithALongLine());
    }
}

// Qt, removing a range that starts where a line starts, gives what is left the format of the
// line where the range ended: the break before it must stay what it was all the same.
TEST_F(LineParts, EditsFromTheStartOfALineOrAPartKeepTheBreakBeforeIt) {
    const int line2 = 8; // "<table>\n"
    const int line3 = box->PlainText().indexOf(QStringLiteral("\n</table>")) + 1;
    struct Case {
        const char *name;
        std::function<int()> first; // the selection, in the box's positions
        std::function<int()> end;
        std::vector<Qt::Key> keys; // with nothing selected when first == end
    } cases[] = {
        {"Enter, Backspace at a part's start",
         [&] { return PartStart(2); },
         [&] { return PartStart(2); },
         {Qt::Key_Return, Qt::Key_Backspace}},
        {"Enter, Left, Delete at a part's start",
         [&] { return PartStart(2); },
         [&] { return PartStart(2); },
         {Qt::Key_Return, Qt::Key_Left, Qt::Key_Delete}},
        {"Delete from a line's start into its second part",
         [&] { return line2; },
         [&] { return PartStart(1) + 5; },
         {Qt::Key_Delete}},
        {"typed over a part's start to the next line",
         [&] { return PartStart(2); },
         [&] { return line3 + 3; },
         {Qt::Key_Q}},
        {"Backspace over a part from its start",
         [&] { return PartStart(1); },
         [&] { return PartStart(2) - 1; },
         {Qt::Key_Backspace}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box->SetText(PageWithALongLine());
        QString expected = PageWithALongLine();
        const int first = c.first();
        const int end = c.end();
        if (first != end) {
            expected.remove(TextPos(first), TextPos(end) - TextPos(first));
            if (c.keys.front() == Qt::Key_Q)
                expected.insert(TextPos(first), u'q');
        }
        box->SetSelection(first, end - first);
        for (const Qt::Key key : c.keys)
            Key(key);
        EXPECT_EQ(box->PlainText(), expected);
        EXPECT_EQ(Saved(), expected.toUtf8());
        EXPECT_EQ(window->document()->lineCount(), int(expected.count(u'\n')) + 1);
        while (box->CanUndo())
            box->Undo();
        EXPECT_EQ(box->PlainText(), PageWithALongLine());
    }
}

TEST_F(LineParts, PastedLinesAreRealLinesAndAMovedSelectionLeavesItsBreaksBehind) {
    const int at = PartStart(3);
    QApplication::clipboard()->setText(QStringLiteral("<p>\n</p>"));
    box->SetSelStart(at + 4);
    box->Paste();
    model.insert(TextPos(at + 4), QStringLiteral("<p>\n</p>"));
    EXPECT_EQ(Saved(), model.toUtf8());
    EXPECT_EQ(Lines(), model);

    // Cut across a break and pasted back elsewhere.
    const int from = PartStart(1) - 3;
    box->SetSelection(from, 7);
    const QString cut = model.mid(TextPos(from), 6);
    box->Copy();
    box->SetSelText(QString());
    model.remove(TextPos(from), 6);
    EXPECT_EQ(QApplication::clipboard()->text(), cut);
    box->SetSelStart(2);
    box->Paste();
    model.insert(2, cut);
    EXPECT_EQ(box->PlainText(), model);
    EXPECT_EQ(Saved(), model.toUtf8());
}

TEST_F(LineParts, APastedLongLineIsShownInPartsToo) {
    QString pasted;
    for (int i = 0; i < 3000; ++i)
        pasted += QStringLiteral("<i>%1</i>").arg(i % 10);
    pasted += QStringLiteral("\n<p>");
    const int blocks = doc()->blockCount();
    QApplication::clipboard()->setText(pasted);
    box->SetSelection(3, 2); // "<ta|bl|e>"
    box->Paste();
    model.replace(3, 2, pasted);
    EXPECT_GT(doc()->blockCount(), blocks + 10);
    EXPECT_EQ(box->PlainText(), model);
    EXPECT_EQ(Saved(), model.toUtf8());
    EXPECT_EQ(window->document()->lineCount(), 5);
    box->Undo();
    EXPECT_EQ(box->PlainText(), PageWithALongLine());
    EXPECT_EQ(doc()->blockCount(), blocks);
}

// Random edits anywhere, and the text read back after each: the box's own positions,
// breaks and all, map onto the text by leaving the breaks out.
TEST_F(LineParts, RandomEditsUndoneAndRedoneKeepTheTextExact) {
    std::mt19937 random(7);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
    // Anywhere, and half the time at the start or the end of a line or a part.
    const auto anywhere = [&] {
        if (pick(1) == 0)
            return pick(box->TextLength());
        const QTextBlock block = doc()->findBlockByNumber(pick(doc()->blockCount() - 1));
        return block.position() + (pick(1) == 0 ? 0 : block.length() - 1);
    };
    const auto isPartBreak = [&](int pos) {
        return ContinuesLine(doc()->findBlock(pos).next()) &&
               doc()->findBlock(pos).next().position() == pos + 1;
    };
    const QString typed[] = {"x", "\n", "ab\ncd", "<i>", "\n\n"};
    for (int step = 0; step < 600; ++step) {
        const int kind = pick(9);
        const int pos = anywhere();
        if (kind < 4) { // typed or pasted text
            const QString &s = typed[pick(4)];
            box->SetSelStart(pos);
            box->SetSelText(s);
            model.insert(TextPos(pos), s);
        } else if (kind < 7) { // a range deleted
            const int end = std::min(box->TextLength(), pos + pick(30));
            const int from = TextPos(pos);
            const int to = TextPos(end);
            box->SetSelection(pos, end - pos);
            box->SetSelText(QString());
            model.remove(from, to - from);
        } else if (kind < 8) { // Enter at a random place
            box->SetSelStart(pos);
            const int at = TextPos(pos);
            Key(Qt::Key_Return);
            model.insert(at, u'\n');
        } else if (kind < 9) { // Backspace: the character before, beyond a part break too
            box->SetSelStart(pos);
            const bool emptyPartBefore =
                pos > 0 && isPartBreak(pos - 1) && doc()->findBlock(pos - 1).length() == 1;
            if (pos > 0 && !emptyPartBefore)
                model.remove(TextPos(pos) - 1, 1);
            Key(Qt::Key_Backspace);
        } else { // Delete: the character after, beyond a part break too
            box->SetSelStart(pos);
            const bool emptyPartAfter = isPartBreak(pos) && doc()->findBlock(pos + 1).length() == 1;
            if (pos < box->TextLength() && !emptyPartAfter)
                model.remove(TextPos(pos), 1);
            Key(Qt::Key_Delete);
        }
        ASSERT_EQ(box->PlainText(), model) << "step " << step;
    }
    EXPECT_EQ(Saved(), model.toUtf8());
    EXPECT_EQ(Lines(), model);
    EXPECT_GT(PartStart(), 0); // parts are still there

    const QString last = model;
    while (box->CanUndo())
        box->Undo();
    EXPECT_EQ(box->PlainText(), PageWithALongLine());
    EXPECT_EQ(Saved(), PageWithALongLine().toUtf8());
    for (int i = 0; i < 1000 && doc()->isRedoAvailable(); ++i)
        box->Redo();
    EXPECT_EQ(box->PlainText(), last);
    EXPECT_EQ(Saved(), last.toUtf8());
}

} // namespace
} // namespace tarvane::test
