// What a printed page costs on the 10 MB page shown coloured: each of the first twenty pages
// laid out and drawn on a US Letter page at 150 dots to the inch with the editor's margins,
// and pages far into the document, to show that a page costs the same wherever it lies.
// Corpus: bench/build_corpus.sh (or TARVANE_CORPUS=/path/to/page.html).

#include "editor/ColoringCommands.h"
#include "editor/Documents.h"
#include "editor/Printing.h"

#include "BenchSupport.h"

#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <cstdio>

namespace tarvane {
namespace {

QString CorpusPath() {
    const QString path = qEnvironmentVariable("TARVANE_CORPUS");
    return path.isEmpty() ? QStringLiteral("/tmp/tarvane-corpus/doc10m.html") : path;
}

struct Printed {
    DocumentWindow *window = nullptr;
    PageGeometry geometry;
    QList<int> starts; // where each page starts
};

// Above about 200 dots to the inch Qt's raster engine draws the glyphs as paths, which
// times the image rather than the layout.
constexpr int kDpi = 150;

// A page of paper at kDpi, painted from the printable corner a quarter inch in.
struct Sheet {
    QImage image{int(8.5 * kDpi), 11 * kDpi, QImage::Format_RGB32};
    QPainter painter;
    Sheet() {
        image.setDotsPerMeterX(int(kDpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(kDpi / 0.0254 + 0.5));
        image.fill(Qt::white);
        painter.begin(&image);
        painter.translate(kDpi / 4, kDpi / 4);
    }
};

const Printed &Document() {
    static Printed *printed = [] {
        bench::Frame1200x800();
        bench::UseColoring(false);
        QFile file(CorpusPath());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no corpus at %s: run bench/build_corpus.sh\n",
                         qPrintable(CorpusPath()));
            std::exit(2);
        }
        auto *p = new Printed;
        p->window = NewDocument();
        p->window->subWindow()->showMaximized();
        PutDocumentText(p->window, QString::fromUtf8(file.readAll()));
        bench::Paint(p->window);
        p->geometry = {QSizeF(8.5 * kDpi, 11 * kDpi),
                       QRectF(kDpi / 4.0, kDpi / 4.0, 8 * kDpi, 10.5 * kDpi), double(kDpi),
                       double(kDpi)};
        Sheet sheet;
        const RichTextBox &box = *p->window->txtHtml();
        const QRectF area = PrintArea(p->geometry, PageMargins{});
        const QFont font = PrintFont(box);
        int next = 0;
        while (next < box.TextLength() && p->starts.size() < 1000) {
            p->starts << next;
            next = PrintPage(sheet.painter, area, box, font, next);
        }
        return p;
    }();
    return *printed;
}

// Page n (from 1) laid out and drawn.
void BM_PrintPage(benchmark::State &state) {
    const Printed &p = Document();
    const int page = int(state.range(0));
    if (page > p.starts.size()) {
        state.SkipWithError("the document has fewer pages");
        return;
    }
    const RichTextBox &box = *p.window->txtHtml();
    const QRectF area = PrintArea(p.geometry, PageMargins{});
    const QFont font = PrintFont(box);
    Sheet sheet;
    for (auto _ : state) {
        state.PauseTiming();
        sheet.image.fill(Qt::white);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PrintPage(sheet.painter, area, box, font, p.starts[page - 1]));
    }
}
BENCHMARK(BM_PrintPage)->DenseRange(1, 20)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarvane

int main(int argc, char **argv) {
    return tarvane::bench::RunOffscreenBenchmarks(argc, argv);
}
