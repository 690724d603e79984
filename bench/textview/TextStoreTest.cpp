// The prototype's store and document against plain QStrings: positions in UTF-16
// characters, lines, edits across blocks, loading in pieces, colours and undo.

#include "ColoredText.h"
#include "TextStore.h"

#include "core/TagColoring.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace tarvane;
using namespace tarvane::textview;

namespace {

// Goes through append in one call, so a text above 16 kB is spread over several blocks.
TextStore Store(const QString &text) {
    TextStore s;
    const QByteArray utf8 = text.toUtf8();
    s.append(utf8.constData(), std::size_t(utf8.size()));
    return s;
}

// Every figure of the store against the same text as a QString.
void ExpectSame(const TextStore &s, const QString &text) {
    // A failed ASSERT leaves just this helper and the calling test goes on. The line count is
    // checked before the loop, so each index is a line of both.
    ASSERT_EQ(s.length(), text.size());
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(s.lineCount(), lines.size());
    int start = 0;
    for (int i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(s.lineStart(i), start) << "line " << i;
        ASSERT_EQ(s.lineLength(i), lines[i].size()) << "line " << i;
        // One more for the line break, which takes a position of its own.
        start += int(lines[i].size()) + 1;
    }
    ASSERT_EQ(s.text(0, s.length()), text);
}

// text.mid(pos, n) with an end inside a surrogate pair moved before it, as the store counts it.
QString Mid(const QString &text, int pos, int n) {
    // For "a", a surrogate pair and "b", taking 2 from 0 ends inside the pair, so the end moves to
    // 1 and "a" is left. pos itself must not be inside a pair.
    int end = std::min<int>(pos + n, text.size());
    if (end > 0 && end < text.size() && text.at(end - 1).isHighSurrogate())
        --end;
    return text.mid(pos, end - pos);
}

// i * 7 % 6 equals i % 6, so the parts come in the order listed: 16 units and 21 bytes a round.
// After 16384 bytes a round is 4 bytes in, inside the two-byte character, so append has to end its
// first block a byte early. The result can be up to 4 units longer than n.
QString Cyclic(int n) {
    // ASCII, two-, three- and four-byte characters and line breaks
    static const QString parts[] = {QStringLiteral("<p>"), QStringLiteral("é"), QStringLiteral("€uro"),
                                    QString::fromUcs4(U"\U0001F600"), QStringLiteral("\n"),
                                    QStringLiteral("text ")};
    QString s;
    for (int i = 0; s.size() < n; ++i)
        s += parts[i * 7 % 6];
    return s;
}

TEST(TextStore, PositionsLinesAndTextOfMixedCharacters) {
    struct Case {
        const char *name;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"one line", QStringLiteral("abc")},
        {"breaks only", QStringLiteral("\n\n\n")},
        {"ends with a break", QStringLiteral("a\nbc\n")},
        {"multibyte", QStringLiteral("aé€\nx") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("y\n")},
        {"several blocks", Cyclic(100'000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TextStore s = Store(c.text);
        ExpectSame(s, c.text);
        // Short texts are tried at each position, long ones at every 997th, as each check builds a
        // copy of the text up to there.
        for (int pos = 0; pos <= c.text.size(); pos += c.text.size() > 1000 ? 997 : 1) {
            const bool insidePair = pos > 0 && c.text.at(pos - 1).isHighSurrogate();
            // QString would cut the pair in two here while the store moves before it; the next
            // test covers that.
            if (insidePair)
                continue;
            ASSERT_EQ(s.lineOf(pos), c.text.left(pos).count(QLatin1Char('\n'))) << pos;
            ASSERT_EQ(s.text(pos, 7), Mid(c.text, pos, 7)) << pos;
            ASSERT_EQ(s.alignUp(pos), pos);
        }
    }
}

TEST(TextStore, PositionInsideSurrogatePairCountsAsBeforeIt) {
    const QString text = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b");
    const TextStore s = Store(text);
    EXPECT_EQ(s.length(), 4);
    // The pair takes positions 1 and 2, so 2 is inside it and 3 is the first place after it.
    EXPECT_EQ(s.alignUp(2), 3);
    EXPECT_EQ(s.text(2, 2), text.mid(1, 3)); // from 1, before the pair
}

TEST(TextStore, RandomEditsMatchAQString) {
    // The fixed seed gives the same edits in each run, so a failing step can be repeated.
    std::mt19937 random(26);
    QString text = Cyclic(60'000);
    TextStore s = Store(text);
    const QString inserts[] = {QStringLiteral("x"), QStringLiteral("\n"), QStringLiteral("é€"),
                               QString::fromUcs4(U"\U0001F600"), Cyclic(20'000), Cyclic(70'000), QString()};
    // Moves a position out of a surrogate pair to the place after it. Otherwise the QString would
    // keep half a pair and the two texts would differ for a reason that is not being tested.
    const auto aligned = [&](int pos) {
        return pos > 0 && pos < text.size() && text.at(pos - 1).isHighSurrogate() ? pos + 1 : pos;
    };
    for (int step = 0; step < 400; ++step) {
        const int pos = aligned(int(random() % (text.size() + 1)));
        // Most steps remove 30 characters or fewer, mostly within one block; every 50th may remove
        // up to 80,000 and so take out whole blocks. Of the inserts, Cyclic(70'000) has 91,875
        // bytes, above the size at which a block is split.
        const int maxRemoved = step % 50 == 0 ? 80'000 : 30;
        const int end = aligned(std::min<int>(text.size(), pos + int(random() % (maxRemoved + 1))));
        const QString &ins = inserts[random() % std::size(inserts)];
        text.replace(pos, end - pos, ins);
        s.replace(pos, end - pos, ins);
        ASSERT_EQ(s.length(), text.size()) << "step " << step;
        ASSERT_EQ(s.lineCount(), text.count(QLatin1Char('\n')) + 1) << "step " << step;
        const int probe = aligned(int(random() % (text.size() + 1)));
        ASSERT_EQ(s.text(probe, 300), Mid(text, probe, 300)) << "step " << step;
        ASSERT_EQ(s.lineOf(probe), text.left(probe).count(QLatin1Char('\n'))) << "step " << step;
    }
    ExpectSame(s, text);
    // With one block left, the comparison above would say nothing about block boundaries.
    EXPECT_GT(s.blockCount(), 1u);
}

TEST(TextStore, LongLinesAreFoundAndOthersSkipped) {
    const QString text = QString(10, QLatin1Char('a')) + QLatin1Char('\n') + QString(5000, QLatin1Char('b')) +
                         QLatin1Char('\n') + QString(3000, QChar(0x20AC)) /* 9000 bytes, 3000 chars */ +
                         QLatin1Char('\n') + QString(40'000, QLatin1Char('c'));
    const TextStore s = Store(text);
    std::vector<std::pair<int, int>> found;
    s.forEachLongLine(0, s.lineCount(), 4096, [&](int line, int length) { found.emplace_back(line, length); });
    const std::vector<std::pair<int, int>> expected{{1, 5000}, {3, 40'000}};
    EXPECT_EQ(found, expected);
}

std::vector<ColorBuffer::Index> Colors(const ColoredText &t) {
    std::vector<ColorBuffer::Index> c;
    t.colors().read(0, t.length(), c);
    return c;
}

// The expected colours come from FindTagSpans, which setText and edit use as well. These tests
// thus check that colours stay with their text, not which characters make a tag.
std::vector<ColorBuffer::Index> TagColors(const QString &text) {
    std::vector<ColorBuffer::Index> c(std::size_t(text.size()), 0);
    for (const TagSpan &s : FindTagSpans(text))
        std::fill_n(c.begin() + s.first, s.length, 1);
    return c;
}

TEST(ColoredText, EditsRecolourTheirLineAndUndoTextAndColoursTogether) {
    ColoredText t;
    const QString start = QStringLiteral("<html>\nplain text here\n<b>bold</b>\n");
    t.setText(start);
    EXPECT_EQ(Colors(t), TagColors(start));
    const auto before = Colors(t);

    // typing "<i" then ">" in the middle of the second line: one undo step
    int pos = 12;
    // Position 12 is after "plain" in the second line, which spans 7 to 22. The first key records
    // that span, and the next two find it 16 and 17 long, as the step before left it, and join
    // that step.
    t.edit(pos, 0, QStringLiteral("<"), pos, true);
    t.edit(pos + 1, 0, QStringLiteral("i"), pos + 1, true);
    t.edit(pos + 2, 0, QStringLiteral(">"), pos + 2, true);
    QString typed = start;
    typed.insert(pos, QStringLiteral("<i>"));
    EXPECT_EQ(t.store().text(0, t.length()), typed);
    EXPECT_EQ(Colors(t), TagColors(typed));

    // a line break joined: lines and colours of both
    t.edit(6, 1, QString(), 7);
    QString joined = typed;
    joined.remove(6, 1);
    EXPECT_EQ(t.store().text(0, t.length()), joined);
    EXPECT_EQ(Colors(t), TagColors(joined));

    int caret = 0;
    // The joining of the lines was not typed, so it is a step of its own and is undone first,
    // giving back its caret 7. The next undo takes out all three keys and gives the caret from
    // before the first.
    t.undo(caret);
    EXPECT_EQ(caret, 7);
    EXPECT_EQ(t.store().text(0, t.length()), typed);
    EXPECT_EQ(Colors(t), TagColors(typed));
    t.undo(caret);
    EXPECT_EQ(caret, 12);
    EXPECT_EQ(t.store().text(0, t.length()), start);
    EXPECT_EQ(Colors(t), before);
    EXPECT_FALSE(t.canUndo());

    t.redo(caret);
    t.redo(caret);
    EXPECT_EQ(t.store().text(0, t.length()), joined);
    EXPECT_EQ(Colors(t), TagColors(joined));
    EXPECT_FALSE(t.canRedo());
}

TEST(ColoredText, UndoBringsBackColoursSetByTheFormerText) {
    ColoredText t;
    t.setText(QStringLiteral("a <b> c"));
    // removing the ">" leaves "<b c" black: no tag closes
    t.edit(4, 1, QString(), 5);
    EXPECT_EQ(Colors(t), TagColors(QStringLiteral("a <b c")));
    int caret = 0;
    // Undo writes the saved colours back and does not look for tags again, so this fails if edit
    // saves them after recolouring.
    t.undo(caret);
    EXPECT_EQ(Colors(t), TagColors(QStringLiteral("a <b> c")));
}

// Each line's tags coloured on their own, as the recolouring after an edit sees them.
std::vector<ColorBuffer::Index> LineTagColors(const QString &text) {
    std::vector<ColorBuffer::Index> c;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const auto line = TagColors(lines[i]);
        c.insert(c.end(), line.begin(), line.end());
        // The line break has a colour too, 0 here; without it the colours of later lines would be
        // shifted.
        if (i + 1 < lines.size())
            c.push_back(0);
    }
    return c;
}

TEST(ColoredText, RandomTypingKeepsEveryLineColouredAndUndoesToTheStart) {
    std::mt19937 random(7);
    QString text;
    // A line has at most 33 characters before its break, so even with all 2000 keys in one line it
    // stays below kRecolorReach and is recoloured as a whole.
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("<p>para %1 <b>bold</b> text</p>\n").arg(i);
    ColoredText t;
    t.setText(text);
    const auto startColors = Colors(t);
    const QString start = text;
    // Line breaks stay where they are: a tag may run over one (from "<" to the next ">"),
    // which a line's recolouring does not see, so lines are compared one by one.
    const QString keys = QStringLiteral("<>/ab ");
    for (int step = 0; step < 2000; ++step) {
        const int pos = int(random() % (text.size() + 1));
        if (random() % 4 == 0) { // Delete
            // Nothing to delete at the end of the text, and a removed line break would join two
            // lines.
            if (pos == text.size() || text.at(pos) == QLatin1Char('\n'))
                continue;
            text.remove(pos, 1);
            t.edit(pos, 1, QString(), pos);
        } else {
            const QString key(keys.at(int(random() % keys.size())));
            text.insert(pos, key);
            t.edit(pos, 0, key, pos, true);
        }
        ASSERT_EQ(t.length(), text.size()) << "step " << step;
        // Comparing all colours is slow, so it is done for some steps, the length for each edit.
        if (step % 100 == 0) {
            ASSERT_TRUE(Colors(t) == LineTagColors(text)) << "step " << step;
        }
    }
    // ASSERT_TRUE on the comparison reports a mismatch without printing both long texts.
    ASSERT_TRUE(t.store().text(0, t.length()) == text);
    ASSERT_TRUE(Colors(t) == LineTagColors(text));
    int caret = 0;
    // Keys typed one after the other on the same line share a step, so there may be fewer undos
    // than edits.
    while (t.canUndo())
        t.undo(caret);
    EXPECT_TRUE(t.store().text(0, t.length()) == start);
    EXPECT_TRUE(Colors(t) == startColors);
}

TEST(ColoredText, LoadsInPiecesAsOneText) {
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"CR LF and a byte-order mark", "\xEF\xBB\xBF<a>\r\nb\rc\n", QStringLiteral("<a>\nb\nc\n")},
        {"invalid UTF-8", "<a>\xFF</a>", QStringLiteral("<a>\uFFFD</a>")},
        {"one line of 5 MB with comments", QByteArray(), QString()},
        {"many lines", QByteArray(), QString()},
    };
    QString longLine;
    // Over 5 MB without a line break takes three reads, and PieceEnd has to find its cuts inside
    // the line, clear of the comment marks and the two-byte character.
    while (longLine.size() < 5'000'000)
        longLine += QStringLiteral("<!-- note --> <span class=\"x\">text é</span> ");
    cases[2].expected = longLine;
    cases[2].bytes = longLine.toUtf8();
    QString lines;
    // Each item has a line break inside its comment, so a piece cut after a line break may end
    // within a comment, and the scanner has to go on with it in the next piece.
    for (int i = 0; lines.size() < 3'000'000; ++i)
        lines += QStringLiteral("<li>line %1 <!-- a\ncomment --> €</li>\n").arg(i);
    cases[3].expected = lines;
    cases[3].bytes = lines.toUtf8();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the same file anew; Truncate drops the bytes of the one before.
        QFile f(dir.filePath(QStringLiteral("page.html")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        ColoredText t;
        ASSERT_TRUE(t.load(f.fileName()));
        ASSERT_EQ(t.length(), c.expected.size());
        ASSERT_TRUE(t.store().text(0, t.length()) == c.expected);
        // The whole text coloured at once is the measure: pieces must give the same tags.
        ASSERT_TRUE(Colors(t) == TagColors(c.expected));
    }
}

} // namespace
