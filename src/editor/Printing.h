#pragma once
// Printing a document as its text box shows it: the box's font and the colours of its
// characters, laid out page by page inside margins measured from the paper's edges, one
// print job per copy, with the progress window (PrintingWindow) telling the copy and page.

#include "platform/PrinterService.h"

#include <QFont>
#include <QRectF>
#include <functional>

class QPainter;

namespace tarvane {

class DocumentWindow;
class RichTextBox;

// Margins in twips (1440 to the inch), from the paper's edges.
struct PageMargins {
    int left = 1440;
    int top = 1440;
    int right = 1440;
    int bottom = 1440;
};

// The area inside the margins in the painter's coordinates, whose origin is the printable
// area's corner: a margin less the printable area's offset from the paper's edge.
QRectF PrintArea(const PageGeometry &page, const PageMargins &margins);

// The font the box shows its text in, for a printer page.
QFont PrintFont(const RichTextBox &box);

// Draws one page of the box's text from position first into area and answers the first
// position that did not fit (the box's length when the rest fitted). Only the text around
// the page is read from the box, so a page costs the same wherever it lies in the text.
int PrintPage(QPainter &painter, const QRectF &area, const RichTextBox &box, const QFont &font,
              int first);

// What the page loop reports before each page is drawn: the copy (from 1), the copies and
// the page (from 1).
using BeforePage = std::function<void(int copy, int copies, int page)>;

enum class PrintOutcome { Printed, Cancelled, Failed };

// The print dialog, then every copy as a job of its own: pages drawn from the first
// character that did not fit on the page before, until the text is done. A failing job
// stops the printing (the copies already finished stay printed). Shows no window and no
// message itself.
PrintOutcome PrintBoxPages(const RichTextBox &box, const QString &title,
                           const PageMargins &margins, const BeforePage &beforePage);

// Prints the box's text with the progress window, whose document label shows caption: the
// print dialog first (Cancel prints nothing and says nothing), then the copies; a printer
// fault gives "An Error occured while attempting to print the current document.".
void PrintRichText(RichTextBox *box, const QString &caption, const PageMargins &margins);

// File > Print and the toolbar's Print: "Nothing to Print!" for an empty document, else
// the document with one-inch margins.
void PrintDocument(DocumentWindow *window);

} // namespace tarvane
