/*
 * Prints through one QPrinter that keeps its settings between runs, with a QPainter held while a
 * job is open. Accepting the print dialog sets the copy count; each begin and end pair then
 * handles one copy. On a printer every pair is a job of its own, but for file output the painter
 * stays open across the pairs until the last copy closes it.
 */
#include "platform/PrinterService.h"

#include "platform/ModalDialogRunner.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tarvane {

namespace {
PrinterService *installedService = nullptr;
}

QtPrinterService::QtPrinterService()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrinterService::~QtPrinterService() {
    if (painter_ && painter_->isActive())
        painter_->end();
}

bool QtPrinterService::ChoosePrinter(QWidget *parent) {
    // A file job can still be open if the caller stopped between copies; it is ended here, before
    // the dialog changes the printer it paints on.
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    copiesInFile_ = 0;
    nextCopyInFile_ = false;
    QPrintDialog dialog(printer_.get(), parent);
    // Printing to a PDF file stays offered: without a configured printer it is the only
    // way to paper.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (ModalDialogs().Run(dialog) != QDialog::Accepted)
        return false;
    copies_ = std::max(1, printer_->copyCount());
    return true;
}

bool QtPrinterService::BeginDocument(const QString &title) {
    if (nextCopyInFile_ && painter_ && painter_->isActive()) {
        // The next copy into the same file: its pages follow the last copy's.
        nextCopyInFile_ = false;
        return printer_->newPage();
    }
    if (painter_ && painter_->isActive())
        return false;
    printer_->setDocName(title);
    printer_->setCopyCount(1); // each copy is a job of its own
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        printer_->setCopyCount(copies_);
        return false;
    }
    return true;
}

QPaintDevice *QtPrinterService::Device() {
    return painter_ ? printer_.get() : nullptr;
}

QPainter *QtPrinterService::Painter() {
    return painter_.get();
}

PageGeometry QtPrinterService::Geometry() const {
    PageGeometry geometry;
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    geometry.paper = paper.size();
    // Moves the origin to the paper's corner: with paper starting at (-100, -100) and the page at
    // (0, 0), the printable area starts at (100, 100).
    geometry.printable = printer_->pageRect(QPrinter::DevicePixel).translated(-paper.topLeft());
    geometry.dpiX = printer_->logicalDpiX();
    geometry.dpiY = printer_->logicalDpiY();
    return geometry;
}

bool QtPrinterService::NewPage() {
    return painter_ && printer_->newPage();
}

bool QtPrinterService::EndDocument() {
    if (!painter_)
        return false;
    const bool toFile = !printer_->outputFileName().isEmpty();
    // The count rises only for file output, as the test stops early otherwise. With copies_ at 3,
    // the first two calls give 1 and 2 and leave the painter open; the third gives 3 and falls
    // through to end it.
    if (toFile && ++copiesInFile_ < copies_) {
        // One file takes every copy: a job of its own would write over the one before.
        nextCopyInFile_ = true;
        return printer_->printerState() != QPrinter::Error;
    }
    copiesInFile_ = 0;
    nextCopyInFile_ = false;
    const bool ended = painter_->end();
    painter_.reset();
    // BeginDocument lowered the count to 1; putting it back lets the next print dialog start from
    // the user's number.
    printer_->setCopyCount(copies_);
    return ended && printer_->printerState() != QPrinter::Error;
}

PrinterService &Printer() {
    if (installedService)
        return *installedService;
    static QtPrinterService qtService;
    return qtService;
}

void SetPrinterService(PrinterService *service) {
    installedService = service;
}

PrinterService *InstalledPrinterService() {
    return installedService;
}

} // namespace tarvane
