/*
 * Plays print jobs into images in memory, one job at a time. BeginDocument adds an entry to jobs
 * and opens a page, NewPage stores that page and opens the next, and EndDocument stores the last
 * one. The page and its painter exist just while a job runs, so painter_ also tells whether one is
 * running.
 */
#include "platform/ScriptedPrinter.h"

#include "platform/Unscripted.h"

#include <QPainter>
#include <cmath>

namespace tarvane {

ScriptedPrinter::ScriptedPrinter() = default;

ScriptedPrinter::~ScriptedPrinter() {
    if (painter_)
        painter_->end();
}

// Cancel or an empty queue leaves copies_ as it was; an answer below 1 counts as one copy.
bool ScriptedPrinter::ChoosePrinter(QWidget *) {
    ++chooseCount;
    if (chooseResults.isEmpty()) {
        ReportUnscripted(QStringLiteral("the print dialog was shown with no scripted answer"));
        return false;
    }
    const std::optional<int> copies = chooseResults.dequeue();
    if (!copies)
        return false;
    copies_ = std::max(1, *copies);
    return true;
}

// A running job is refused before beginResults is touched, so the next answer stays queued.
bool ScriptedPrinter::BeginDocument(const QString &title) {
    if (painter_)
        return false;
    if (!beginResults.isEmpty() && !beginResults.dequeue())
        return false;
    jobs.append({title, {}, false});
    StartPage();
    return true;
}

void ScriptedPrinter::StartPage() {
    page_ = std::make_unique<QImage>(paperSize, QImage::Format_RGB32);
    // 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    page_->setDotsPerMeterX(dotsPerMeter);
    page_->setDotsPerMeterY(dotsPerMeter);
    page_->fill(Qt::white);
    painter_ = std::make_unique<QPainter>(page_.get());
    painter_->translate(printableRect.topLeft());
}

// The painter must end before its image is freed.
void ScriptedPrinter::FinishPage() {
    painter_->end();
    painter_.reset();
    jobs.last().pages.append(*page_);
    page_.reset();
}

QPaintDevice *ScriptedPrinter::Device() {
    return page_.get();
}

QPainter *ScriptedPrinter::Painter() {
    return painter_.get();
}

PageGeometry ScriptedPrinter::Geometry() const {
    return {QSizeF(paperSize), QRectF(printableRect), double(dpi), double(dpi)};
}

// Pointers from Device and Painter die with the page; fetch them again after this.
bool ScriptedPrinter::NewPage() {
    if (!painter_)
        return false;
    FinishPage();
    StartPage();
    return true;
}

bool ScriptedPrinter::EndDocument() {
    if (!painter_)
        return false;
    FinishPage();
    jobs.last().ended = true;
    return true;
}

} // namespace tarvane
