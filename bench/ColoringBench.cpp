// Timings of the tag colouring on a real 10 MB HTML page: the colouring of the rich text,
// the rich-text writer and reader, opening the page coloured in a document window, and a
// typed character with the recolouring of the line it was typed on.
// Corpus: bench/build_corpus.sh (or TARVANE_CORPUS=/path/to/page.html).
#include "app/MainFrame.h"
#include "core/Rtf.h"
#include "core/SettingsStore.h"
#include "core/TagColoring.h"
#include "editor/ColoringCommands.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"

#include "BenchSupport.h"
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tarvane {
namespace {

using bench::Frame1200x800;
using bench::Paint;
using bench::StatusKb;
using bench::TypeKey;
using bench::UseColoring;

QString CorpusPath() {
    const QString path = qEnvironmentVariable("TARVANE_CORPUS");
    return path.isEmpty() ? QStringLiteral("/tmp/tarvane-corpus/doc10m.html") : path;
}

// The page as LoadDocument reads it.
QString ReadPage(qint64 *bytes = nullptr) {
    QFile file(CorpusPath());
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no corpus at %s: run bench/build_corpus.sh\n",
                     qPrintable(CorpusPath()));
        std::exit(2);
    }
    const QByteArray data = file.readAll();
    if (bytes)
        *bytes = data.size();
    return QString::fromUtf8(data);
}

struct Corpus {
    qint64 bytes = 0;
    QString rtf;     // the page as the conversion box writes it
    QString colored; // the same with every tag coloured
};

const Corpus &Page() {
    static const std::unique_ptr<Corpus> corpus = [] {
        auto c = std::make_unique<Corpus>();
        c->rtf = PlainTextRtf(ReadPage(&c->bytes));
        c->colored = ColorTags(RemoveColorSwitches(c->rtf), TagColor{});
        return c;
    }();
    return *corpus;
}

// Opening as LoadDocument does: the file read, a new window, the text coloured as a
// document and shown, the window painted. Peak memory is measured after the first one.
void BM_OpenColoredDocument(benchmark::State &state) {
    Frame1200x800();
    UseColoring(false); // no size warning
    for (auto _ : state) {
        const QString text = ReadPage();
        DocumentWindow *window = NewDocument();
        window->subWindow()->showMaximized();
        PutDocumentText(window, text);
        Paint(window);
        state.PauseTiming();
        state.counters["peak_rss_MB"] = StatusKb("VmHWM") / 1024.0;
        state.counters["rss_open_MB"] = StatusKb("VmRSS") / 1024.0;
        window->closeConfirmed();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The colouring of the page's rich text: the old switches removed, the tags coloured.
void BM_ColorizeDocumentCore(benchmark::State &state) {
    const Corpus &page = Page();
    for (auto _ : state) {
        // ColorizeDocument owns its freshly written rich text: the removal works on it in
        // place, so the copy made here is not part of what is timed.
        state.PauseTiming();
        QString rtf = page.rtf;
        rtf.detach();
        state.ResumeTiming();
        QString out = ColorTags(RemoveColorSwitches(std::move(rtf)), TagColor{});
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * page.bytes);
    state.counters["rtf_Mchars"] = page.rtf.size() / 1e6;
}

void BM_ColorizeDocumentCoreRecolor(benchmark::State &state) {
    const Corpus &page = Page();
    for (auto _ : state) {
        state.PauseTiming();
        QString rtf = page.colored;
        rtf.detach();
        state.ResumeTiming();
        QString out = ColorTags(RemoveColorSwitches(std::move(rtf)), TagColor{});
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * page.bytes);
}

void BM_WriteRtf(benchmark::State &state) {
    const Corpus &page = Page();
    const StyledText styled = ReadRtf(page.colored);
    for (auto _ : state) {
        QString out = WriteRtf(styled, RtfFont{});
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * page.bytes);
}

void BM_ReadRtf(benchmark::State &state) {
    const Corpus &page = Page();
    for (auto _ : state) {
        StyledText styled = ReadRtf(page.colored);
        benchmark::DoNotOptimize(styled.text.data());
    }
    state.SetBytesProcessed(state.iterations() * page.bytes);
}

// An opened, coloured page with the caret at the start of a line in its middle.
DocumentWindow *OpenedAtMiddle() {
    Frame1200x800();
    UseColoring(false);
    DocumentWindow *window = NewDocument();
    window->subWindow()->showMaximized();
    PutDocumentText(window, ReadPage());
    UseColoring(true);
    RichTextBox *box = window->txtHtml();
    box->SetSelStart(box->TextDocument()->findBlock(box->TextLength() / 2).position());
    box->ScrollToCaret();
    window->document()->coloring.SkipNextClick = false;
    Paint(window);
    return window;
}

// A typed "<" and the Down arrow that recolours the line: the events, the recolouring and
// the repaint of what changed.
void BM_TypeAndRecolorLine(benchmark::State &state) {
    DocumentWindow *window = OpenedAtMiddle();
    RichTextBox *box = window->txtHtml();
    for (auto _ : state) {
        TypeKey(box, Qt::Key_Less, QStringLiteral("<"));
        TypeKey(box, Qt::Key_Down, QString());
        Paint(window);
    }
    window->document()->setChanged(false);
    window->closeConfirmed();
    QCoreApplication::processEvents();
}

// Median, 90th percentile, largest and first of a series of times (ms).
void ReportLatencies(benchmark::State &state, const char *prefix, std::vector<double> ms) {
    const double first = ms.front();
    if (qEnvironmentVariableIsSet("TARVANE_BENCH_SERIES"))
        for (std::size_t i = 0; i < ms.size(); ++i)
            std::fprintf(stderr, "%s%zu %.2f\n", prefix, i, ms[i]);
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, std::size_t(q * ms.size()))];
    };
    state.counters[std::string(prefix) + "p50_ms"] = at(0.5);
    state.counters[std::string(prefix) + "p90_ms"] = at(0.9);
    state.counters[std::string(prefix) + "max_ms"] = ms.back();
    state.counters[std::string(prefix) + "first_ms"] = first;
}

// Times `count` rounds of a typed "<", the Down arrow and the repaint of the view, from the
// first keystroke after the page was shown.
std::vector<double> TimeKeystrokes(QWidget *box, QWidget *viewport, int count) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        TypeKey(box, Qt::Key_Less, QStringLiteral("<"));
        TypeKey(box, Qt::Key_Down, QString());
        QCoreApplication::processEvents();
        viewport->repaint();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return ms;
}

// Keystroke by keystroke on the coloured page (the line recoloured on Down), beside the same
// keys in a bare QPlainTextEdit of the same size holding the same page without colours,
// both from the first keystroke after opening.
void BM_KeystrokeLatencyBesideBareWidget(benchmark::State &state) {
    constexpr int Keystrokes = 300;
    for (auto _ : state) {
        QMainWindow bareFrame;
        bareFrame.resize(1200, 800);
        auto *bare = new QPlainTextEdit(&bareFrame);
        bare->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        bareFrame.setCentralWidget(bare);
        bareFrame.show();
        bare->setPlainText(ReadPage());
        QTextCursor cursor(bare->document()->findBlock(bare->document()->characterCount() / 2));
        bare->setTextCursor(cursor);
        bare->ensureCursorVisible();
        QCoreApplication::processEvents();
        bare->viewport()->repaint();
        const std::vector<double> floor = TimeKeystrokes(bare, bare->viewport(), Keystrokes);
        bareFrame.close();
        delete bare;
        QCoreApplication::processEvents();

        DocumentWindow *window = OpenedAtMiddle();
        RichTextBox *box = window->txtHtml();
        const std::vector<double> ours = TimeKeystrokes(box, box->ViewArea(), Keystrokes);
        window->document()->setChanged(false);
        window->closeConfirmed();
        QCoreApplication::processEvents();
        ReportLatencies(state, "bare_", floor);
        ReportLatencies(state, "", ours);
    }
}

// Page Down through a quarter of the coloured page, each page painted: the time per page and
// what the process holds afterwards beyond what it held with the page open (the lines in
// view keep their shaping; those scrolled past must not).
void BM_PageDownThroughPage(benchmark::State &state) {
    DocumentWindow *window = OpenedAtMiddle();
    RichTextBox *box = window->txtHtml();
    box->SetSelStart(0);
    box->ScrollToCaret();
    Paint(window);
    const long before = StatusKb("VmRSS");
    int pages = 0;
    for (auto _ : state) {
        const int end = box->TextLength() / 4;
        while (box->SelStart() < end) {
            TypeKey(box, Qt::Key_PageDown, QString());
            Paint(window);
            ++pages;
        }
    }
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rss_growth_MB"] = double(StatusKb("VmRSS") - before) / 1024.0;
    window->closeConfirmed();
    QCoreApplication::processEvents();
}

// The recolouring of one line alone (F7), without events or painting.
void BM_RecolorParagraph(benchmark::State &state) {
    DocumentWindow *window = OpenedAtMiddle();
    for (auto _ : state)
        RefreshParagraph(window);
    window->closeConfirmed();
    QCoreApplication::processEvents();
}

// Refresh Document of the open page: coloured as a document, colours put on the same text.
void BM_RefreshDocument(benchmark::State &state) {
    DocumentWindow *window = OpenedAtMiddle();
    for (auto _ : state) {
        RefreshDocument(window);
        Paint(window);
    }
    window->closeConfirmed();
    QCoreApplication::processEvents();
}

// Opening first, so that its peak memory is the one of an opened document.
BENCHMARK(BM_OpenColoredDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ColorizeDocumentCore)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColorizeDocumentCoreRecolor)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TypeAndRecolorLine)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_KeystrokeLatencyBesideBareWidget)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PageDownThroughPage)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RecolorParagraph)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_RefreshDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace tarvane

int main(int argc, char **argv) {
    return tarvane::bench::RunOffscreenBenchmarks(argc, argv);
}
