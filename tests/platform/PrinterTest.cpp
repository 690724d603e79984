// The printer: the scripted one's pages, the Qt printer writing a PDF, and laying text out
// page by page.

#include "platform/ScriptedModalDialogs.h"
#include "platform/ScriptedPrinter.h"
#include "platform/TextPages.h"
#include "support/PageInk.h"
#include "support/Unscripted.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace tarvane;

namespace {

using test::CountPixels;
using test::Ink;

// The size is in points, so the font's size in dots follows the resolution of the device it is
// used on. The fixture measures its line height with this same font.
QFont TestFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

// ---- the scripted printer ----

TEST(ScriptedPrinterTest, TheDialogAnswersCopiesOrCancel) {
    ScriptedPrinter printer;
    ScopedPrinterService use(printer);
    test::CatchUnscripted unscripted;
    // A number stands for OK with that many copies, and nullopt for Cancel.
    printer.chooseResults.enqueue(3);
    printer.chooseResults.enqueue(std::nullopt);
    EXPECT_TRUE(Printer().ChoosePrinter(nullptr));
    EXPECT_EQ(Printer().Copies(), 3);
    EXPECT_FALSE(Printer().ChoosePrinter(nullptr));
    EXPECT_TRUE(unscripted.reports.isEmpty());
    EXPECT_FALSE(Printer().ChoosePrinter(nullptr)); // not scripted: Cancel, and reported
    EXPECT_EQ(unscripted.reports.size(), 1);
    // Cancelled and unscripted calls count as well as the accepted one.
    EXPECT_EQ(printer.chooseCount, 3);
}

TEST(ScriptedPrinterTest, EachJobKeepsItsPagesAndPaintsFromThePrintableCorner) {
    ScriptedPrinter printer;
    ScopedPrinterService use(printer);
    // Going round twice shows that ending a job leaves the printer ready for another, with nothing
    // of the first carried over.
    for (int copy = 1; copy <= 2; ++copy) {
        ASSERT_TRUE(Printer().BeginDocument("page.html"));
        // The refused call must leave the open job alone: the painting below goes on, and just two
        // jobs are found at the end.
        EXPECT_FALSE(Printer().BeginDocument("again")); // one job at a time
        ASSERT_NE(Printer().Painter(), nullptr);
        EXPECT_EQ(Printer().Device()->logicalDpiX(), 96);
        // The painter's origin is the corner of the printable area, not of the paper. With that
        // corner at (24, 24), this square lands at (24, 24) on the page image, and the dot painted
        // at (100, 200) on the next page lands at (124, 224).
        Printer().Painter()->fillRect(QRect(0, 0, 10, 10), Qt::black);
        ASSERT_TRUE(Printer().NewPage());
        Printer().Painter()->fillRect(QRect(100, 200, 1, 1), Qt::black);
        ASSERT_TRUE(Printer().EndDocument());
        EXPECT_EQ(Printer().Painter(), nullptr);
    }
    // With no job open there is nothing to go on with or to end, so both calls fail.
    EXPECT_FALSE(Printer().NewPage());
    EXPECT_FALSE(Printer().EndDocument());

    const PageGeometry geometry = Printer().Geometry();
    EXPECT_EQ(geometry.paper, QSizeF(816, 1056));
    // At 96 dots to the inch the paper is 8.5 by 11 inches. A border of 24 dots, a quarter inch,
    // on each side leaves 816 - 48 = 768 by 1056 - 48 = 1008.
    EXPECT_EQ(geometry.printable, QRectF(24, 24, 768, 1008));
    EXPECT_EQ(geometry.dpiX, 96);

    ASSERT_EQ(printer.jobs.size(), 2);
    for (const PrintedJob &job : printer.jobs) {
        EXPECT_EQ(job.title, "page.html");
        EXPECT_TRUE(job.ended);
        ASSERT_EQ(job.pages.size(), 2);
        EXPECT_EQ(job.pages[0].size(), QSize(816, 1056));
        EXPECT_EQ(Ink(job.pages[0]), QRect(24, 24, 10, 10));
        EXPECT_EQ(Ink(job.pages[1]), QRect(124, 224, 1, 1));
    }

    // A false in this queue plays a printer that does not start. No job is recorded for it, so the
    // count stays at 2.
    printer.beginResults.enqueue(false);
    EXPECT_FALSE(Printer().BeginDocument("offline"));
    EXPECT_EQ(printer.jobs.size(), 2);
}

// ---- the Qt printer, printing to a PDF file ----

int PdfPages(const QString &path) {
    // Counts the page objects by searching the raw bytes, and gives -1 if the file cannot be
    // opened, which no expected count can match.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    int pages = 0;
    // The node that lists the pages is marked "/Type /Pages" and begins with the same 11
    // characters, so the twelfth decides whether a match is a page.
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        pages += pdf.mid(at, 12) != "/Type /Pages" ? 1 : 0;
    return pages;
}

TEST(QtPrinterServiceTest, AJobOfTwoPagesMakesATwoPageDocument) {
    QTemporaryDir dir;
    QtPrinterService printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.printer().setOutputFileName(dir.filePath("out.pdf"));
    // Set to 2 so that the check below can show BeginDocument() putting it back to 1. Otherwise a
    // caller that prints one job per copy would get the copies twice over.
    printer.printer().setCopyCount(2);

    ASSERT_TRUE(printer.BeginDocument("page.html"));
    EXPECT_EQ(printer.printer().docName(), "page.html");
    EXPECT_EQ(printer.printer().copyCount(), 1); // each copy is a job of its own
    ASSERT_NE(printer.Painter(), nullptr);
    EXPECT_EQ(printer.Device(), &printer.printer());
    const PageGeometry geometry = printer.Geometry();
    EXPECT_GT(geometry.dpiX, 0);
    EXPECT_GT(geometry.paper.width(), 0);
    // Both rectangles are measured from the corner of the paper, so the printable one must lie
    // within it.
    EXPECT_TRUE(QRectF(QPointF(0, 0), geometry.paper).contains(geometry.printable));
    // Paper sizes are in dots: a page is some inches wide at the printer's resolution.
    const double inches = geometry.paper.width() / geometry.dpiX;
    // Wide enough for both common default papers, A4 at about 8.3 inches and Letter at 8.5. A
    // width given in points or millimetres would fall outside.
    EXPECT_GT(inches, 7.5);
    EXPECT_LT(inches, 9);
    printer.Painter()->drawText(QPointF(100, 100), "one");
    ASSERT_TRUE(printer.NewPage());
    printer.Painter()->drawText(QPointF(100, 100), "two");
    ASSERT_TRUE(printer.EndDocument());
    EXPECT_EQ(printer.Painter(), nullptr);
    EXPECT_EQ(printer.Device(), nullptr);
    // Read after EndDocument(), since the PDF is complete only when the painting has ended.
    EXPECT_EQ(PdfPages(dir.filePath("out.pdf")), 2);
    EXPECT_FALSE(printer.EndDocument());
}

TEST(QtPrinterServiceTest, ThePrintDialogRunsThroughTheDialogRunner) {
    ScriptedModalDialogs dialogs;
    ScopedModalDialogRunner use(dialogs);
    QtPrinterService printer;
    bool optionsAsAsked = false;
    dialogs.PushReject([&](QDialog &dialog) {
        auto *print = qobject_cast<QPrintDialog *>(&dialog);
        // In a lambda an ASSERT leaves just the lambda. optionsAsAsked then stays false, so the
        // test fails below as well.
        ASSERT_NE(print, nullptr);
        optionsAsAsked = print->testOption(QAbstractPrintDialog::PrintToFile) &&
                         !print->testOption(QAbstractPrintDialog::PrintSelection) &&
                         !print->testOption(QAbstractPrintDialog::PrintPageRange);
    });
    EXPECT_FALSE(printer.ChoosePrinter(nullptr));
    EXPECT_TRUE(optionsAsAsked);
    ASSERT_EQ(dialogs.runs.size(), 1);
    // After Cancel the number of copies is still 1.
    EXPECT_EQ(printer.Copies(), 1);
}

// ---- laying text out on pages ----

class TextPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        page = QImage(400, 300, QImage::Format_RGB32);
        // The resolution must be set before the painter begins, since text given in points is
        // sized by it. 3780 dots to the metre times 0.0254 is 96.
        page.setDotsPerMeterX(3780); // 96 dots to the inch
        page.setDotsPerMeterY(3780);
        page.fill(Qt::white);
        painter.begin(&page);
        // The font is tied to the page image, so the line is measured at the resolution the
        // painter will draw with. If the two differed, an area of n lines would not hold n lines.
        QTextLayout layout("x", QFont(font, &page), &page); // one line's height
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1000);
        lineHeight = line.height();
        layout.endLayout();
    }
    // Ends the painting while the image it paints on still exists.
    void TearDown() override { painter.end(); }
    // An area of exactly n lines.
    QRectF Lines(double n) const { return QRectF(10, 10, 380, n * lineHeight); }
    // Lays out from first on, page after page of n lines; the start of each page.
    QList<int> PageStarts(const QString &text, double n) {
        // The text is measured and not drawn. The position after the last character is not a
        // start, so it is not listed, and an empty text gives {0} without any layout. A call that
        // does not move forward adds -1, which makes the comparison fail and keeps the loop from
        // running for ever.
        QList<int> starts{0};
        for (int next = 0; next < text.size();) {
            next = DrawTextPage(painter, Lines(n), text, font, {}, next, false);
            if (next <= starts.last())
                return starts << -1; // no progress
            if (next < text.size())
                starts << next;
        }
        return starts;
    }

    // Declared before the painter, so the image outlives it.
    QImage page;
    QPainter painter;
    QFont font = TestFont();
    double lineHeight = 0;
};

TEST_F(TextPagesTest, PagesTakeWholeLinesAndGoOnWhereTheLastOneStopped) {
    // Starts are character positions. In TwoPerPage, "one\n" and "two\n" take 4 each, so page two
    // starts at 8; "three\n" and "four\n" take 6 and 5, so page three starts at 19. A CR LF pair
    // is one break but two characters, which gives 10 in CrLfBreaks. In EmptyLinesCount the first
    // page holds "a" and one empty line, and the next starts at 3.
    const struct {
        const char *name;
        QString text;
        double lines; // the area's height in lines
        QList<int> starts;
    } cases[] = {
        {"AllFits", "one\ntwo\nthree", 5, {0}},
        {"ExactlyFits", "one\ntwo\nthree", 3, {0}},
        {"TwoPerPage", "one\ntwo\nthree\nfour\nfive", 2, {0, 8, 19}},
        {"PartLineDoesNotFit", "one\ntwo\nthree", 2.9, {0, 8}},
        {"CrLfBreaks", "one\r\ntwo\r\nthree", 2, {0, 10}},
        {"ParagraphSeparators", QString("one") + QChar(0x2029) + "two" + QChar(0x2029) + "x", 1,
         {0, 4, 8}},
        {"EmptyLinesCount", "a\n\n\nb", 2, {0, 3}},
        {"TallerThanThePage", "one\ntwo", 0.5, {0, 4}}, // still a line a page
        {"Empty", "", 3, {0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PageStarts(c.text, c.lines), c.starts);
    }
}

TEST_F(TextPagesTest, LongLinesWrapAtWordsAndAPageCanEndInsideOne) {
    QString paragraph;
    for (int i = 0; i < 60; ++i)
        paragraph += QStringLiteral("word%1 ").arg(i, 2, 10, QChar(u'0'));
    // The paragraph is 60 words of 7 characters with no line break, so a position between 0 and
    // its end must come from wrapping.
    const int next = DrawTextPage(painter, Lines(2), paragraph, font, {}, 0, false);
    ASSERT_GT(next, 0);
    ASSERT_LT(next, paragraph.size());
    EXPECT_EQ(paragraph.mid(next, 4), "word"); // the next page starts at a word
    // The rest starts a fresh layout and carries on to the end.
    int at = next;
    // Starts at 1 for the page already laid out. The limit of 100 ends the loop if a call makes no
    // progress, and the check of the position after it then fails.
    int pages = 1;
    while (at < paragraph.size() && pages < 100) {
        at = DrawTextPage(painter, Lines(2), paragraph, font, {}, at, false);
        ++pages;
    }
    EXPECT_EQ(at, paragraph.size());
    EXPECT_GT(pages, 2);
}

TEST_F(TextPagesTest, DrawsInsideTheAreaInTheColorsGiven) {
    const QString text = "<b>bold</b>\nplain";
    const QRectF area = Lines(3);
    // A run is a start, a length and a colour. In this text "<b>" is at 0 to 2 and "</b>" at 7 to
    // 10, so the tags are red and "bold" and "plain" keep the default colour.
    const QList<ColorRun> colors{{0, 3, QColor(255, 0, 0)}, {7, 4, QColor(255, 0, 0)}};
    EXPECT_EQ(DrawTextPage(painter, area, text, font, colors, 0), text.size());
    const QRect ink = Ink(page);
    ASSERT_FALSE(ink.isNull());
    // The area is rounded outwards and given one more pixel on each side, since smoothed glyph
    // edges can spill over a little.
    EXPECT_TRUE(area.toAlignedRect().adjusted(-1, -1, 1, 1).contains(ink));
    // Limits and not exact colours, because smoothing mixes the text colour with the white of the
    // page.
    const auto red = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; };
    const auto dark = [](QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; };
    EXPECT_GT(CountPixels(page, red), 0);
    EXPECT_GT(CountPixels(page, dark), 0);

    page.fill(Qt::white); // without colours: no red at all
    DrawTextPage(painter, area, text, font, {}, 0);
    EXPECT_EQ(CountPixels(page, red), 0);
    EXPECT_GT(CountPixels(page, dark), 0);
}

TEST_F(TextPagesTest, MeasuringOnlyPaintsNothing) {
    const QString text = "one\ntwo\nthree";
    // Measuring and drawing must stop at the same character, or pages counted beforehand would not
    // match those printed.
    EXPECT_EQ(DrawTextPage(painter, Lines(2), text, font, {}, 0, false),
              DrawTextPage(painter, Lines(2), text, font, {}, 0, true));
    // The drawing call above has left ink on the page, so it is wiped before the measuring call is
    // checked alone.
    page.fill(Qt::white);
    DrawTextPage(painter, Lines(2), text, font, {}, 0, false);
    EXPECT_TRUE(Ink(page).isNull());
}

// What the printing of a document does: one job per copy, the pages going on from the first
// character that did not fit, each page drawn on the printable area's own corner.
TEST(PrintingTest, CopiesOfADocumentComeOutAsJobsOfPages) {
    ScriptedPrinter printer;
    ScopedPrinterService use(printer);
    printer.chooseResults.enqueue(3);
    QString text;
    for (int line = 1; line <= 150; ++line)
        text += QStringLiteral("line %1\n").arg(line);

    ASSERT_TRUE(Printer().ChoosePrinter(nullptr));
    // Every copy is laid out again from the first character in a job of its own.
    for (int copy = 1; copy <= Printer().Copies(); ++copy) {
        ASSERT_TRUE(Printer().BeginDocument("doc"));
        const PageGeometry page = Printer().Geometry();
        // With 96 dots to the inch and the printable corner at 24, the area starts at 96 - 24 = 72
        // and is 816 - 192 = 624 by 1056 - 192 = 864. The painter adds the 24 again, so the text
        // begins 96 dots from the edge of the paper.
        const double inch = page.dpiX;
        // One inch from the paper's edges, drawn from the printable area's corner.
        const QRectF area(inch - page.printable.left(), inch - page.printable.top(),
                          page.paper.width() - 2 * inch, page.paper.height() - 2 * inch);
        int next = 0;
        while (true) {
            next = DrawTextPage(*Printer().Painter(), area, text, TestFont(), {}, next);
            // Tested before NewPage(), so that a text ending with a page does not leave an empty
            // page after it.
            if (next >= text.size())
                break;
            ASSERT_TRUE(Printer().NewPage());
        }
        ASSERT_TRUE(Printer().EndDocument());
    }
    ASSERT_EQ(printer.jobs.size(), 3);
    const int pages = int(printer.jobs[0].pages.size());
    // At 10 points, about 13 dots a line, 150 lines need close to 2000 dots, and a page has 864,
    // so one page cannot hold them.
    EXPECT_GE(pages, 2);
    for (const PrintedJob &job : printer.jobs) {
        ASSERT_EQ(job.pages.size(), pages);
        for (const QImage &image : job.pages) {
            const QRect ink = Ink(image);
            ASSERT_FALSE(ink.isNull());
            EXPECT_GE(ink.left(), 96 - 1); // an inch from the paper's edge, not more
            // The few dots of room are for the blank space at the left of the first letter.
            EXPECT_LE(ink.left(), 96 + 4);
            EXPECT_GE(ink.top(), 96 - 1);
            EXPECT_LE(ink.bottom(), 1056 - 96);
        }
    }
}

} // namespace
