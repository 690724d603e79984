/*
 * Prints a text box by turning its text and colours into pages on the printer's painter.
 * PrintDocument turns away an empty document, PrintRichText adds the progress window and the error
 * message, and PrintBoxPages runs the copies and pages. Each page comes from PrintPage, whose
 * answer is the starting position of the next one, so pages must be drawn in order.
 */
#include "editor/Printing.h"

#include "core/AppInfo.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/PrintingWindow.h"
#include "editor/RichTextBox.h"
#include "platform/CommonHelpers.h"
#include "platform/MessageService.h"
#include "platform/TextPages.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarvane {

namespace {

// Characters read around a page at first; a page that reaches the end of what was read
// reads twice as much and is laid out again.
constexpr int kFirstWindow = 16 * 1024;

bool IsPageBreakChar(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// Joins neighbours of one colour into a run: colours 0 0 2 2 2 1 give a run of three from 2 and a
// run of one from 5. Colour 0 and numbers beyond the palette get no run.
QList<ColorRun> RunsOf(const StyledText &styled) {
    QList<ColorRun> runs;
    const int n = int(styled.colors.size());
    for (int i = 0; i < n;) {
        const std::uint8_t c = styled.colors[std::size_t(i)];
        int j = i + 1;
        while (j < n && styled.colors[std::size_t(j)] == c)
            ++j;
        if (c != 0 && c < styled.palette.size()) {
            const RtfColor &rgb = styled.palette[c];
            runs.append({i, j - i, QColor(rgb.r, rgb.g, rgb.b)});
        }
        i = j;
    }
    return runs;
}

} // namespace

// Twips become dots through the resolution: at 600 dpi a margin of 1440 is 600 dots, and with the
// printable area starting 100 dots in, the left edge lies at 500. The right and bottom edges are
// taken from the full paper size, then shifted by the same offset.
QRectF PrintArea(const PageGeometry &page, const PageMargins &margins) {
    const double x = page.dpiX / 1440.0;
    const double y = page.dpiY / 1440.0;
    const double offsetX = page.printable.left();
    const double offsetY = page.printable.top();
    return QRectF(QPointF(margins.left * x - offsetX, margins.top * y - offsetY),
                  QPointF(page.paper.width() - margins.right * x - offsetX,
                          page.paper.height() - margins.bottom * y - offsetY));
}

QFont PrintFont(const RichTextBox &box) {
    const RtfFont rtf = box.BoxFont();
    QFont font(rtf.name);
    // QFont takes only sizes above zero; otherwise the font keeps its default size.
    if (rtf.pointSize > 0)
        font.setPointSizeF(rtf.pointSize);
    font.setBold(rtf.bold);
    font.setItalic(rtf.italic);
    return font;
}

// Reads a window of text, lays it out on trial and accepts it only if the page ends where the
// whole text would end it. Otherwise the window doubles, until it reaches the end of the text,
// where no trial is needed. Layout positions count from the window's start, so first is added to
// the answer.
int PrintPage(QPainter &painter, const QRectF &area, const RichTextBox &box, const QFont &font,
              int first) {
    const int length = box.TextLength();
    first = std::clamp(first, 0, length);
    // A wrapped line holds at most about a character a dot; the last line of a piece that
    // was cut short may break differently from the whole text's.
    const int longestLine = int(std::ceil(std::max(area.width(), 1.0))) + 1;
    for (int window = kFirstWindow;; window *= 2) {
        const int take = std::min(window, length - first);
        const StyledText styled = box.StyledAsShown(first, take); // positions are the box's
        const QList<ColorRun> runs = RunsOf(styled);
        const bool toTheEnd = first + take >= length;
        if (!toTheEnd) {
            const int next = DrawTextPage(painter, area, styled.text, font, runs, 0, false);
            int lastBreak = int(styled.text.size()) - 1;
            while (lastBreak >= 0 && !IsPageBreakChar(styled.text.at(lastBreak)))
                --lastBreak;
            // The page must end before the text read does, and either no later than just after the
            // last line break read, or more than a longest line before the end. With an area 4000
            // dots wide and 16384 characters read without a line break, the page must end before
            // 16384 - 4001 = 12383.
            const bool sameAsWhole =
                next < take && (next <= lastBreak + 1 || next < take - longestLine);
            if (!sameAsWhole)
                continue;
        }
        return first + DrawTextPage(painter, area, styled.text, font, runs, 0, true);
    }
}

PrintOutcome PrintBoxPages(const RichTextBox &box, const QString &title,
                           const PageMargins &margins, const BeforePage &beforePage) {
    PrinterService &printer = Printer();
    if (!printer.ChoosePrinter(MainWindow()))
        return PrintOutcome::Cancelled;
    // A printer that reports no copies still gets one.
    const int copies = std::max(1, printer.Copies());
    const QFont font = PrintFont(box);
    for (int copy = 1; copy <= copies; ++copy) {
        // Page 1 is reported before the job is begun, so the loop below reports only from page 2
        // on.
        if (beforePage)
            beforePage(copy, copies, 1);
        if (!printer.BeginDocument(title) || !printer.Painter())
            return PrintOutcome::Failed;
        // The geometry is read once the job has begun, and again for each copy.
        const QRectF area = PrintArea(printer.Geometry(), margins);
        const int length = box.TextLength();
        int first = 0;
        for (int page = 1;; ++page) {
            if (beforePage && page > 1)
                beforePage(copy, copies, page);
            const int next = PrintPage(*printer.Painter(), area, box, font, first);
            // Tested after drawing, so text that exactly fills a page adds no blank one, while an
            // empty box still gives one page.
            if (next >= length)
                break;
            first = next;
            if (!printer.NewPage() || !printer.Painter()) {
                // The job is closed even though it failed, so that it is not left open.
                printer.EndDocument();
                return PrintOutcome::Failed;
            }
        }
        if (!printer.EndDocument())
            return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

void PrintRichText(RichTextBox *box, const QString &caption, const PageMargins &margins) {
    if (!box)
        return;
    std::unique_ptr<PrintingWindow> window;
    const PrintOutcome outcome =
        PrintBoxPages(*box, caption, margins, [&](int copy, int copies, int page) {
            // The first report comes after the print dialog was accepted, so making the window
            // here keeps it from appearing when the user cancels.
            if (!window) {
                window = std::make_unique<PrintingWindow>(MainWindow());
                window->setDocument(caption);
            }
            window->showProgress(copy, copies, page);
        });
    // The progress window goes before the message box is shown.
    window.reset();
    if (outcome == PrintOutcome::Failed)
        Messages().MsgBox(
            QStringLiteral("An Error occured while attempting to print the current document."),
            MsgButtons::Ok, MsgIcon::Critical, AppTitle + QStringLiteral(" Error!"));
}

void PrintDocument(DocumentWindow *window) {
    if (!window)
        return;
    RichTextBox *box = window->txtHtml();
    // Checked before the print dialog opens, since the page loop would print a blank page for an
    // empty box.
    if (box->TextLength() == 0) {
        Messages().MsgBox(QStringLiteral("Nothing to Print!"), MsgButtons::Ok,
                          MsgIcon::Exclamation, AppTitle + QStringLiteral(" Printing."));
        return;
    }
    PrintRichText(box, window->document()->caption(), PageMargins{});
}

} // namespace tarvane
