// Printing a document: the print command's messages, one job per copy with the pages going
// on from where the last one stopped, the progress window before every page, the margins
// and colours on paper, and a PDF file printed through the real print dialog.

#include "AuthoringFixture.h"

#include "core/AppInfo.h"
#include "editor/CommandRegistry.h"
#include "editor/Document.h"
#include "editor/Printing.h"
#include "editor/PrintingWindow.h"
#include "platform/ScriptedModalDialogs.h"
#include "platform/ScriptedPrinter.h"
#include "platform/TextPages.h"
#include "support/PageInk.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

namespace tarvane::test {
namespace {

QString Lines(int n, const QString &word = QStringLiteral("line")) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("%1 %2").arg(word).arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// Goes through the application's top-level widgets, hidden ones included, so a null result means
// the window is gone and not merely out of sight. The tests use that to check that nothing is left
// behind after printing.
PrintingWindow *OpenPrintingWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<PrintingWindow *>(w))
            return window;
    return nullptr;
}

// What the progress window showed when each page was done, and how often it had painted.
struct PageSeen {
    // The label texts as shown, such as "2 of 3" for the copy and "1" for the page.
    QString copy, page;
    bool visible = false;
    // A running total since the counter was made, not a count for this page alone; only the
    // difference between two records means anything.
    int paints = 0;
    bool operator==(const PageSeen &) const = default;
};

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the watched window still paints itself as usual.
        return false;
    }
};

// The scripted printer, looking at the progress window as each page is finished.
class WatchingPrinter : public ScriptedPrinter {
public:
    // Looks before calling the base class, while the window still shows the page just finished.
    // NewPage comes between pages and EndDocument after the last, so a job of two pages leaves two
    // records, one from each method.
    bool NewPage() override {
        See();
        return ScriptedPrinter::NewPage();
    }
    bool EndDocument() override {
        See();
        return ScriptedPrinter::EndDocument();
    }
    QList<PageSeen> seen;

private:
    void See() {
        PrintingWindow *window = OpenPrintingWindow();
        if (!window) {
            // A missing window still leaves a blank record, which keeps the list in step with the
            // pages and fails the visibility check.
            seen << PageSeen{};
            return;
        }
        // The filter goes on once for each window, when its first page is finished, so paints
        // before that moment are not counted. The QPointer clears itself when the window is
        // destroyed, so a later window is picked up even if it lands at the same address.
        if (watched_ != window) {
            window->installEventFilter(&counter_);
            watched_ = window;
        }
        seen << PageSeen{window->label("lblCopy")->text(), window->label("lblPage")->text(),
                         window->isVisible(), counter_.paints};
    }
    PaintCounter counter_;
    QPointer<QWidget> watched_;
};

// Puts a WatchingPrinter in place for each test. The order of the members matters: usePrinter
// refers to printer, so it must be declared after it to be built later and destroyed earlier.
class Printing : public AuthoringTest {
protected:
    void Print() { window->action("mnuFilePrint")->trigger(); }

    WatchingPrinter printer;
    ScopedPrinterService usePrinter{printer};
};

TEST_F(Printing, AnEmptyDocumentHasNothingToPrint) {
    box->SetText("");
    Print();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, "Nothing to Print!");
    EXPECT_EQ(messages.calls[0].title, AppTitle + " Printing.");
    EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
    // The message takes the place of the print dialog, so the user is never asked for a printer.
    EXPECT_EQ(printer.chooseCount, 0);
    EXPECT_TRUE(printer.jobs.isEmpty());
}

TEST_F(Printing, CancelInThePrintDialogPrintsNothingAndSaysNothing) {
    box->SetText("<p>text</p>");
    // An empty optional stands for Cancel; a number stands for OK with that many copies.
    printer.chooseResults.enqueue(std::nullopt);
    Print();
    EXPECT_EQ(printer.chooseCount, 1);
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_TRUE(messages.calls.isEmpty());
    EXPECT_EQ(OpenPrintingWindow(), nullptr);
}

TEST_F(Printing, EachCopyIsAJobOfItsOwnAndTheWindowIsRedrawnBeforeEveryPage) {
    const struct {
        const char *name;
        QString text;
        int copies;
        // Pages expected in each copy. Five blanks still make a page, unlike the empty document,
        // which is refused.
        int pages;
    } cases[] = {
        {"OnePageOnce", "<p>one page</p>", 1, 1},
        {"OnePageTwice", "<p>one page</p>", 2, 1},
        {"TwoPagesThrice", Lines(80), 3, 2},
        {"OnlyBlanks", "     ", 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases share one printer, so its records are emptied each time. The paint counter
        // is not reset and runs on from case to case.
        printer.jobs.clear();
        printer.seen.clear();
        box->SetText(c.text);
        printer.chooseResults.enqueue(c.copies);
        Print();
        EXPECT_TRUE(messages.calls.isEmpty());
        EXPECT_EQ(OpenPrintingWindow(), nullptr); // gone once printing is over
        ASSERT_EQ(printer.jobs.size(), c.copies);
        // The records should come copy by copy, with the page number starting again at 1. Three
        // copies of two pages give six: "1 of 3" page 1, "1 of 3" page 2, "2 of 3" page 1 and so
        // on.
        QList<PageSeen> expected;
        for (int copy = 1; copy <= c.copies; ++copy) {
            EXPECT_TRUE(printer.jobs[copy - 1].ended);
            EXPECT_EQ(printer.jobs[copy - 1].title, window->document()->caption());
            EXPECT_EQ(printer.jobs[copy - 1].pages.size(), c.pages);
            for (int page = 1; page <= c.pages; ++page)
                expected << PageSeen{QStringLiteral("%1 of %2").arg(copy).arg(c.copies),
                                     QString::number(page), true, 0};
        }
        ASSERT_EQ(printer.seen.size(), expected.size());
        // Each page is compared with the one before it in the same run. The first has nothing to
        // be compared with, since the counter was attached only as that page ended.
        int paints = 0;
        for (int i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(printer.seen[i].copy, expected[i].copy) << i;
            EXPECT_EQ(printer.seen[i].page, expected[i].page) << i;
            EXPECT_TRUE(printer.seen[i].visible) << i;
            if (i > 0) // painted again before this page was drawn
                EXPECT_GT(printer.seen[i].paints, paints) << i;
            paints = printer.seen[i].paints;
        }
        // The text of a page that did not fit goes on the next page, none twice.
        if (c.pages == 2) {
            const QImage &first = printer.jobs[0].pages[0];
            const QImage &second = printer.jobs[0].pages[1];
            EXPECT_FALSE(Ink(first).isNull());
            EXPECT_FALSE(Ink(second).isNull());
            EXPECT_NE(first, second);
            // Every copy must match the first image for image, so each one starts again from the
            // top of the text.
            for (const PrintedJob &job : printer.jobs)
                EXPECT_EQ(job.pages, printer.jobs[0].pages);
        }
    }
}

TEST_F(Printing, TheProgressWindowNamesTheDocumentAndStaysOnTop) {
    box->SetText("x");
    // The window exists only while printing runs, so its texts and flags are copied out from
    // inside EndDocument and checked afterwards. If no window is found the strings stay empty and
    // the checks fail.
    class Keeping : public ScriptedPrinter {
    public:
        bool EndDocument() override {
            if (PrintingWindow *w = OpenPrintingWindow()) {
                document = w->label("lblDocument")->text();
                title = w->windowTitle();
                flags = w->windowFlags();
                nowPrinting = w->label("lblNowPrinting")->text();
            }
            return ScriptedPrinter::EndDocument();
        }
        QString document, title, nowPrinting;
        Qt::WindowFlags flags;
    } keeping;
    // Takes over from the fixture's printer for this test, so the choice is queued on keeping and
    // not on printer.
    ScopedPrinterService use(keeping);
    keeping.chooseResults.enqueue(1);
    Print();
    EXPECT_EQ(keeping.document, window->document()->caption());
    EXPECT_EQ(keeping.title, "Printing File.");
    EXPECT_EQ(keeping.nowPrinting, "Now Printing");
    EXPECT_TRUE(keeping.flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(keeping.flags & Qt::WindowCloseButtonHint);
}

TEST_F(Printing, TheTextLiesAnInchFromThePapersEdgesWhateverThePrintableBorder) {
    box->SetText(Lines(80, "MMMM"));
    for (int border : {24, 0, 48}) { // a quarter inch, none, half an inch
        SCOPED_TRACE(border);
        printer.jobs.clear();
        // The paper is 816 by 1056 pixels, 8.5 by 11 inches at 96 to the inch. A border of 48
        // leaves a printable area of 720 by 960 starting at 48, yet the ink must still begin at 96
        // from the paper's edge.
        printer.printableRect = QRect(border, border, 816 - 2 * border, 1056 - 2 * border);
        printer.chooseResults.enqueue(1);
        Print();
        ASSERT_EQ(printer.jobs.size(), 1);
        for (const QImage &page : printer.jobs[0].pages) {
            const QRect ink = Ink(page);
            ASSERT_FALSE(ink.isNull());
            EXPECT_GE(ink.left(), 96);
            // A few pixels are allowed for the blank space a letter has at its own left side.
            EXPECT_LE(ink.left(), 96 + 3);
            EXPECT_GE(ink.top(), 96);
            EXPECT_LE(ink.top(), 96 + 8); // the line's top, above the capitals
            EXPECT_LE(ink.right(), 816 - 96);
            EXPECT_LE(ink.bottom(), 1056 - 96);
        }
    }
}

TEST_F(Printing, TagsArePrintedInTheirColours) {
    const QString text = "<b>bold</b> plain";
    box->SetText(text);
    // The gaps between the limits leave out the blended pixels at the letters' edges: (200, 60,
    // 60) counts as red, (60, 60, 60) as dark, and a grey of (120, 120, 120) as neither.
    const auto red = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; };
    const auto dark = [](QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; };

    printer.chooseResults.enqueue(1);
    Print(); // all black
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_EQ(CountPixels(printer.jobs[0].pages[0], red), 0);
    EXPECT_GT(CountPixels(printer.jobs[0].pages[0], dark), 0);

    // Each pair is a start and a length: 0 and 3 cover "<b>", 7 and 4 cover "</b>", as "<b>bold"
    // is seven characters long.
    box->ColorRanges({{0, 3}, {7, 4}}, QColor(255, 0, 0));
    printer.chooseResults.enqueue(1);
    Print();
    // The jobs were not cleared, so the coloured printout is the second one.
    ASSERT_EQ(printer.jobs.size(), 2);
    const QImage &page = printer.jobs[1].pages[0];
    EXPECT_GT(CountPixels(page, red), 0);
    EXPECT_GT(CountPixels(page, dark), 0);
    // The red lies where the tags are: left of the text and after "bold".
    QRect redInk;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (red(page.pixel(x, y)))
                redInk |= QRect(x, y, 1, 1);
    EXPECT_LE(redInk.left(), 96 + 3);
}

TEST_F(Printing, APrinterFaultSaysSoAndKeepsTheCopiesAlreadyPrinted) {
    box->SetText("<p>text</p>");
    // Three copies are asked for so that the failure falls in the middle, with one copy done and
    // more to come.
    printer.chooseResults.enqueue(3);
    printer.beginResults.enqueue(true);
    printer.beginResults.enqueue(false); // the second copy cannot start
    Print();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text,
              "An Error occured while attempting to print the current document.");
    EXPECT_EQ(messages.calls[0].title, AppTitle + " Error!");
    EXPECT_EQ(messages.calls[0].icon, MsgIcon::Critical);
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_TRUE(printer.jobs[0].ended);
    // The progress window must go away on the failing path too.
    EXPECT_EQ(OpenPrintingWindow(), nullptr);
}

TEST_F(Printing, FileMenuKeyAndToolbarButtonPrint) {
    box->SetText("<p>text</p>");
    QAction *item = window->action("mnuFilePrint");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_TRUE(item->isEnabled());
    printer.chooseResults.enqueue(1);
    box->SetFocus();
    // The key is sent to the focus proxy, the widget that takes the keyboard on the editor's
    // behalf.
    QTest::keyClick(box->focusProxy(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printer.jobs.size(), 1);
    QAction *button = frame->toolButton("Print");
    ASSERT_NE(button, nullptr);
    frame->refreshToolbarButtons();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), "Print The Current Document");
    printer.chooseResults.enqueue(2);
    button->trigger();
    // One job from the key and two more from the button.
    EXPECT_EQ(printer.jobs.size(), 3);
}

// ---- a PDF file through the real print dialog ----

struct WordBox {
    double xMin, yMin;
    QString word;
};

// The pages of a PDF as `pdftotext -bbox` sees them: each page's words with their boxes (in
// points from the page's top left corner).
QList<QList<WordBox>> PdfWords(const QString &pdf) {
    QProcess run;
    // The lone dash makes pdftotext write to standard output, where it is read back without a
    // second file.
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    run.waitForFinished(60000);
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    QList<QList<WordBox>> pages;
    // Matches either the start of a page or a whole word, in document order. A page match opens a
    // new list, and the words after it go into that list until the next page.
    static const QRegularExpression element(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    for (auto it = element.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page")))
            pages.append(QList<WordBox>());
        else if (!pages.isEmpty())
            pages.last().append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return pages;
}

TEST_F(Printing, APdfFileHoldsEveryCopyWithTheTextAnInchFromTheEdges) {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "pdftotext (poppler-utils) is needed: scripts/deps.sh installs it";
    QtPrinterService qtPrinter;
    ScopedPrinterService useQt(qtPrinter);
    ScriptedModalDialogs modal;
    ScopedModalDialogRunner useModal(modal);
    const QString pdf = TempPath("printed.pdf");
    // An ASSERT inside the callback leaves only the callback, not the test. This flag, checked
    // after printing, also catches a dialog that never came up.
    bool offered = false;
    modal.PushAccept([&](QDialog &dialog) {
        ASSERT_NE(qobject_cast<QPrintDialog *>(&dialog), nullptr);
        auto *printers = dialog.findChild<QComboBox *>("printers");
        ASSERT_NE(printers, nullptr);
        // findText gives -1 when there is no such entry, so the test stops there instead of
        // selecting nothing.
        const int toPdf = printers->findText("Print to File (PDF)");
        offered = toPdf >= 0;
        ASSERT_TRUE(offered);
        printers->setCurrentIndex(toPdf);
        auto *file = dialog.findChild<QLineEdit *>("filename");
        ASSERT_NE(file, nullptr);
        file->setText(pdf);
        auto *copies = dialog.findChild<QSpinBox *>("copies");
        ASSERT_NE(copies, nullptr);
        copies->setValue(3);
    });
    box->SetText(Lines(80, "Word"));
    Print();
    EXPECT_TRUE(offered);
    EXPECT_FALSE(modal.AnyUnexpected());
    EXPECT_TRUE(messages.calls.isEmpty());

    const QList<QList<WordBox>> pages = PdfWords(pdf);
    ASSERT_EQ(pages.size(), 6); // three copies of two pages, one after the other
    QStringList firstWords;
    for (const QList<WordBox> &page : pages) {
        ASSERT_FALSE(page.isEmpty());
        // Starts larger than any position on a page, so the first word always replaces it.
        double left = 1e9, top = 1e9;
        for (const WordBox &word : page) {
            left = std::min(left, word.xMin);
            top = std::min(top, word.yMin);
        }
        EXPECT_NEAR(left, 72, 1.5); // an inch is 72 points
        EXPECT_NEAR(top, 72, 3);
        // A line such as "Word 1" comes back as two words, which are joined again here.
        firstWords << page[0].word + " " + page[1].word;
    }
    EXPECT_EQ(firstWords[0], "Word 1");
    EXPECT_NE(firstWords[1], "Word 1");
    // Copy number copy, counted from 0, has pages 2 * copy and 2 * copy + 1, so pages 4 and 5 of
    // the last copy must begin like pages 0 and 1.
    for (int copy = 1; copy < 3; ++copy) {
        EXPECT_EQ(firstWords[2 * copy], firstWords[0]);
        EXPECT_EQ(firstWords[2 * copy + 1], firstWords[1]);
    }
}

} // namespace
} // namespace tarvane::test

namespace tarvane::test {
namespace {

// A page read from around its first character lays out exactly as the whole text would.
TEST_F(Printing, PagesReadAroundThemselvesBreakWhereTheWholeTextWould) {
    QString words;
    for (int i = 0; i < 9000; ++i)
        words += QStringLiteral("w%1 ").arg(i % 1000);
    QString mixed;
    // Every seventh piece is a long paragraph of 3000 + i characters, 3007 when i is 7, so the
    // long ones all differ in length and page breaks fall at different places in them.
    for (int i = 0; i < 400; ++i)
        mixed += (i % 7 == 0 ? words.left(3000 + i) : QStringLiteral("short line %1").arg(i)) +
                 "\n";
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"ManyShortLines", Lines(6000)},
        {"OneLongParagraph", words},
        {"LongAndShortLines", mixed},
        {"NoBlanksAtAll", QString(50000, u'x')},
    };
    QImage page(816, 1056, QImage::Format_RGB32);
    // 3780 dots per metre is 96 to the inch, which fixes how large a font given in points comes
    // out, and so where the lines break.
    page.setDotsPerMeterX(3780);
    page.setDotsPerMeterY(3780);
    QPainter painter(&page);
    // A letter page, and a page taller than the first piece read around it.
    for (const QRectF area : {QRectF(72, 72, 624, 864), QRectF(72, 72, 624, 30000)})
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(area.height());
        box->SetText(c.text);
        const QFont font = PrintFont(*box);
        const QString whole = box->StyledAsShown(0, box->TextLength()).text;
        QList<int> expected, got;
        // Each call takes the offset where a page starts and returns where the next one does, so
        // the list holds every page break. The loop relies on each call moving forward.
        for (int next = 0; next < whole.size();)
            expected << (next = DrawTextPage(painter, area, whole, font, {}, next, false));
        // The same walk, but PrintPage is handed the editor and not the text. Its breaks must
        // agree offset for offset, or a printout would lose or repeat text.
        for (int next = 0; next < box->TextLength();)
            got << (next = PrintPage(painter, area, *box, font, next));
        // Without this, two empty lists would count as equal.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(got, expected);
    }
}

} // namespace
} // namespace tarvane::test
