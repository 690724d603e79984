#pragma once
// A printer for tests: the print dialog answers from a queue (a number of copies, or nullopt
// for Cancel), and every job is printed into page images in memory: white paper of
// paperSize dots at dpi, painted from the printable area's corner as a real printer is.
//
//     ScriptedPrinter printer;
//     ScopedPrinterService use(printer);
//     printer.chooseResults.enqueue(3);
//     ... print ...
//     EXPECT_EQ(printer.jobs.size(), 3);
//     EXPECT_EQ(printer.jobs[0].pages.size(), 2);

#include "platform/PrinterService.h"
#include "platform/ScopedService.h"

#include <QImage>
#include <QList>
#include <QQueue>
#include <optional>

namespace tarvane {

struct PrintedJob {
    QString title;
    QList<QImage> pages; // finished pages, the last one once the job has ended
    bool ended = false;
};

class ScriptedPrinter : public PrinterService {
public:
    ScriptedPrinter();
    ~ScriptedPrinter() override;
    bool ChoosePrinter(QWidget *parent) override;
    int Copies() const override { return copies_; }
    bool BeginDocument(const QString &title) override;
    QPaintDevice *Device() override;
    QPainter *Painter() override;
    PageGeometry Geometry() const override;
    bool NewPage() override;
    bool EndDocument() override;

    QQueue<std::optional<int>> chooseResults;
    int chooseCount = 0;
    QQueue<bool> beginResults; // false: the job cannot start; true when empty

    // US Letter at 96 dots to the inch, a quarter of an inch unprintable on every side.
    int dpi = 96;
    QSize paperSize{816, 1056};
    QRect printableRect{24, 24, 768, 1008};

    QList<PrintedJob> jobs;

private:
    void StartPage();
    void FinishPage();

    int copies_ = 1;
    std::unique_ptr<QImage> page_;
    std::unique_ptr<QPainter> painter_;
};

using ScopedPrinterService =
    ScopedService<PrinterService, SetPrinterService, InstalledPrinterService>;

} // namespace tarvane
