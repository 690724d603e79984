#pragma once
// The printer. Printing a document is: ChoosePrinter (the print dialog), then for each copy
// one print job: BeginDocument, paint each page with Painter(), NewPage between pages,
// EndDocument.
//
//     if (!Printer().ChoosePrinter(parent)) return;         // cancelled
//     for (int copy = 1; copy <= Printer().Copies(); ++copy) {
//         if (!Printer().BeginDocument(title)) ... error ...
//         const PageGeometry page = Printer().Geometry();
//         ... DrawTextPage(*Printer().Painter(), area, ...), Printer().NewPage() ...
//         Printer().EndDocument();
//     }
//
// Everything is in the device's own units (dots). The painter's origin is the top left
// corner of the printable area, which may lie some way inside the paper's edge.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace tarvane {

struct PageGeometry {
    QSizeF paper;      // the whole sheet
    QRectF printable;  // the printable area, from the paper's top left corner
    double dpiX = 0;   // dots to the inch
    double dpiY = 0;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // The print dialog, without page range, selection or print-to-file choices; false when
    // the user cancelled. Copies() then tells how many copies were asked for.
    virtual bool ChoosePrinter(QWidget *parent) = 0;
    virtual int Copies() const = 0;
    // Starts one print job of one copy on the chosen printer; false when it cannot start.
    virtual bool BeginDocument(const QString &title) = 0;
    // While a job runs: the device (for measuring fonts) and the painter on its current page.
    virtual QPaintDevice *Device() = 0;
    virtual QPainter *Painter() = 0;
    virtual PageGeometry Geometry() const = 0;
    virtual bool NewPage() = 0;
    // Ends the job and sends it to the printer; false when that failed.
    virtual bool EndDocument() = 0;
};

// QPrinter and QPrintDialog (run through ModalDialogs()). The dialog offers printing to a
// PDF file; a file takes every copy, one after the other (a job a copy would leave only the
// last in the file).
class QtPrinterService : public PrinterService {
public:
    QtPrinterService();
    ~QtPrinterService() override;
    bool ChoosePrinter(QWidget *parent) override;
    int Copies() const override { return copies_; }
    bool BeginDocument(const QString &title) override;
    QPaintDevice *Device() override;
    QPainter *Painter() override;
    PageGeometry Geometry() const override;
    bool NewPage() override;
    bool EndDocument() override;

    // The printer the dialog sets up; kept for the run so its choices are remembered.
    QPrinter &printer() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    int copies_ = 1;
    int copiesInFile_ = 0;       // copies finished in the output file of this printing
    bool nextCopyInFile_ = false; // the next job goes on in the same file
};

PrinterService &Printer();
// Replaces the service (not owned); nullptr restores the Qt one.
void SetPrinterService(PrinterService *service);
// The service set with SetPrinterService, or nullptr while the Qt one is in use.
PrinterService *InstalledPrinterService();

} // namespace tarvane
