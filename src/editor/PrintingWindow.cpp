/*
 * Shows a print job's progress in a small form of labels built from a table of names, captions and
 * twip rectangles. The constructor builds the form first, since the later steps find their labels
 * by name. While the job runs, one call sets the document's caption and another sets copy and
 * page, shows the window if it is hidden and paints it before returning.
 */
#include "editor/PrintingWindow.h"

#include "platform/CommonHelpers.h"
#include "platform/EventGuard.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

namespace tarvane {

namespace {

// The title and the value column both end at 4305 twips (105 + 4200 and 1365 + 2940), which leaves
// the left margin of 105 again in the width of 4410.
const FormTable kPrintingForm = {
    {FormKind::Label, "lblNowPrinting", "Now Printing", InTwips(105, 105, 4200, 285)},
    {FormKind::Label, "lblDocumentCaption", "Document:", InTwips(105, 495, 1155, 255)},
    {FormKind::Label, "lblDocument", {}, InTwips(1365, 495, 2940, 255)},
    {FormKind::Label, "lblCopyCaption", "Copy:", InTwips(105, 810, 1155, 255)},
    {FormKind::Label, "lblCopy", {}, InTwips(1365, 810, 2940, 255)},
    {FormKind::Label, "lblPageCaption", "Page:", InTwips(105, 1125, 1155, 255)},
    {FormKind::Label, "lblPage", {}, InTwips(1365, 1125, 2940, 255)},
};

} // namespace

PrintingWindow::PrintingWindow(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmPrinting"));
    setWindowTitle(QStringLiteral("Printing File."));
    setFixedSize(TwipsSize(4410, 1530));
    form_.build(this, kPrintingForm);
    QLabel *title = label(QStringLiteral("lblNowPrinting"));
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // With Qt's automatic format, a document name that looks like markup would be drawn as rich
    // text.
    for (const char *name : {"lblDocument", "lblCopy", "lblPage"})
        label(QString::fromLatin1(name))->setTextFormat(Qt::PlainText);
}

QLabel *PrintingWindow::label(const QString &name) const {
    return form_.get<QLabel>(name);
}

void PrintingWindow::setDocument(const QString &caption) {
    QLabel *document = label(QStringLiteral("lblDocument"));
    document->setToolTip(caption);
    // A long path keeps its beginning and its file name.
    document->setText(
        document->fontMetrics().elidedText(caption, Qt::ElideMiddle, document->width()));
}

void PrintingWindow::showProgress(int copy, int copies, int page) {
    label(QStringLiteral("lblCopy"))->setText(QStringLiteral("%1 of %2").arg(copy).arg(copies));
    label(QStringLiteral("lblPage"))->setText(QString::number(page));
    if (!isVisible()) {
        CenterOnMainWindow(this);
        show();
    }
    repaint();
    // Lets the window system map and draw the window; the user's input waits.
    BusyScope busy;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Refusing the event also makes QWidget::close() fail when code calls it, so the owner has to hide
// or delete the window.
void PrintingWindow::closeEvent(QCloseEvent *event) {
    event->ignore(); // it goes when the printing is over
}

} // namespace tarvane
