// Timings of the document windows' text box on a real 10 MB HTML page: opening coloured
// rich text, colouring every tag, typing, jumping, and the rich text itself.
// Corpus: bench/build_corpus.sh (or TARVANE_CORPUS=/path/to/page.html).
#include "core/Rtf.h"
#include "editor/RichTextBox.h"

#include "BenchSupport.h"
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace tarvane {
namespace {

const QColor TagColor(0, 64, 128);

using bench::StatusKb;
using bench::TypeKey;

// The tags and comments of a page, as the tag colouring finds them.
std::vector<TextRange> FindTags(const QString &text) {
    std::vector<TextRange> tags;
    qsizetype p = 0;
    for (;;) {
        const qsizetype lt = text.indexOf(u'<', p);
        if (lt < 0)
            break;
        if (QStringView(text).sliced(lt).startsWith(u"<!--")) {
            const qsizetype end = text.indexOf(QStringLiteral("-->"), lt);
            if (end < 0) {
                tags.push_back({int(lt), int(text.size() - lt)});
                break;
            }
            tags.push_back({int(lt), int(end + 3 - lt)});
            p = end + 3;
            continue;
        }
        const qsizetype gt = text.indexOf(u'>', lt);
        if (gt < 0)
            break;
        tags.push_back({int(lt), int(gt + 1 - lt)});
        p = gt + 1;
    }
    return tags;
}

struct Corpus {
    QString text; // line breaks '\n'
    std::vector<TextRange> tags;
    StyledText styled;
    QString rtf;
};

const Corpus &Page() {
    static const std::unique_ptr<Corpus> corpus = [] {
        QString path = qEnvironmentVariable("TARVANE_CORPUS");
        if (path.isEmpty())
            path = QStringLiteral("/tmp/tarvane-corpus/doc10m.html");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no corpus at %s: run bench/build_corpus.sh\n", qPrintable(path));
            std::exit(2);
        }
        auto c = std::make_unique<Corpus>();
        c->text = QString::fromUtf8(file.readAll());
        c->text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        c->tags = FindTags(c->text);
        c->styled.text = c->text;
        c->styled.palette.push_back({0, 64, 128});
        c->styled.colors.assign(c->text.size(), 0);
        for (const TextRange &t : c->tags)
            std::fill_n(c->styled.colors.begin() + t.first, t.length, 1);
        c->rtf = WriteRtf(c->styled, RtfFont{});
        return c;
    }();
    return *corpus;
}

std::unique_ptr<RichTextBox> NewBox() {
    auto box = std::make_unique<RichTextBox>();
    box->resize(1200, 800);
    return box;
}

void ShowAndPaint(RichTextBox &box) {
    box.show();
    QCoreApplication::processEvents();
    box.ViewArea()->repaint();
}

long CorpusRssKb = 0; // the benchmark's own copies of the page, before any box exists

void ReportMemory(benchmark::State &state) {
    state.counters["corpus_rss_MB"] = CorpusRssKb / 1024.0;
    state.counters["rss_MB"] = StatusKb("VmRSS") / 1024.0;
    state.counters["peak_rss_MB"] = StatusKb("VmHWM") / 1024.0;
}

// SetTextRTF of the coloured page, show and first paint.
void BM_OpenColoredRtf(benchmark::State &state) {
    const Corpus &page = Page();
    for (auto _ : state) {
        auto box = NewBox();
        box->SetTextRTF(page.rtf);
        ShowAndPaint(*box);
        state.PauseTiming();
        ReportMemory(state);
        box.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = page.rtf.size() / 1e6;
}

// SetText of the plain page, every tag coloured through the colour buffer, first paint.
void BM_OpenPlainThenColorTags(benchmark::State &state) {
    const Corpus &page = Page();
    for (auto _ : state) {
        auto box = NewBox();
        box->SetText(page.text);
        box->ColorRanges(page.tags, TagColor);
        ShowAndPaint(*box);
        state.PauseTiming();
        box.reset();
        state.ResumeTiming();
    }
    state.counters["tags"] = page.tags.size();
}

std::unique_ptr<RichTextBox> OpenedAtMiddle() {
    auto box = NewBox();
    box->SetTextRTF(Page().rtf);
    ShowAndPaint(*box);
    box->SetSelStart(box->TextLength() / 2);
    box->ScrollToCaret();
    QCoreApplication::processEvents();
    return box;
}

// The events of a keystroke, with the repaint of what changed; with argument 1 the whole
// view is repainted as well.
void FinishKeystroke(benchmark::State &state, QWidget *viewArea) {
    QCoreApplication::processEvents();
    if (state.range(0) != 0)
        viewArea->repaint();
}

// One typed character in the middle of the coloured page.
void BM_KeystrokeInMiddle(benchmark::State &state) {
    auto box = OpenedAtMiddle();
    for (auto _ : state) {
        TypeKey(box.get(), Qt::Key_X, QStringLiteral("x"));
        FinishKeystroke(state, box->ViewArea());
    }
}

// The same keystroke in a bare QPlainTextEdit holding the page without colours: the floor.
void BM_KeystrokeInMiddlePlainQt(benchmark::State &state) {
    QPlainTextEdit edit;
    edit.resize(1200, 800);
    edit.setPlainText(Page().text);
    edit.show();
    QCoreApplication::processEvents();
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(edit.document()->characterCount() / 2);
    edit.setTextCursor(cursor);
    edit.ensureCursorVisible();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        TypeKey(&edit, Qt::Key_X, QStringLiteral("x"));
        FinishKeystroke(state, edit.viewport());
    }
}

// A typed line break (the line splits in two) in the middle of the coloured page.
void BM_EnterInMiddle(benchmark::State &state) {
    auto box = OpenedAtMiddle();
    for (auto _ : state) {
        TypeKey(box.get(), Qt::Key_Return, QStringLiteral("\r"));
        FinishKeystroke(state, box->ViewArea());
    }
}

// The caret put somewhere not shown yet, scrolled into view and painted.
void BM_JumpAndPaint(benchmark::State &state) {
    auto box = OpenedAtMiddle();
    const int length = box->TextLength();
    int step = 0;
    for (auto _ : state) {
        step = (step + 7) % 97; // a different spot each time, far from the last
        box->SetSelStart(static_cast<int>(static_cast<long long>(length) * step / 97));
        box->ScrollToCaret();
        QCoreApplication::processEvents();
        box->ViewArea()->repaint();
    }
}

// Every position of the page coloured again (as Plain View does), then painted.
void BM_RecolorAll(benchmark::State &state) {
    auto box = OpenedAtMiddle();
    bool black = false;
    for (auto _ : state) {
        box->SetSelection(0, box->TextLength());
        box->SetSelColor(black ? Qt::black : TagColor);
        box->SetSelStart(box->TextLength() / 2);
        box->ViewArea()->repaint();
        black = !black;
    }
}

void BM_TextRtfOfPage(benchmark::State &state) {
    auto box = NewBox();
    box->SetTextRTF(Page().rtf);
    for (auto _ : state)
        benchmark::DoNotOptimize(box->TextRTF());
}

void BM_WriteRtf(benchmark::State &state) {
    const Corpus &page = Page();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRtf(page.styled, RtfFont{}));
    state.SetBytesProcessed(state.iterations() * page.text.size());
}

void BM_ReadRtf(benchmark::State &state) {
    const Corpus &page = Page();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRtf(page.rtf));
    state.SetBytesProcessed(state.iterations() * page.rtf.size());
}

// Opening first, so that its peak memory is not raised by the others.
BENCHMARK(BM_OpenColoredRtf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenPlainThenColorTags)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeystrokeInMiddle)->Unit(benchmark::kMillisecond)->Iterations(50)->Arg(0)->Arg(1);
BENCHMARK(BM_KeystrokeInMiddlePlainQt)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Arg(0)
    ->Arg(1);
BENCHMARK(BM_EnterInMiddle)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(0)->Arg(1);
BENCHMARK(BM_JumpAndPaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RecolorAll)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TextRtfOfPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace tarvane

int main(int argc, char **argv) {
    return tarvane::bench::RunOffscreenBenchmarks(argc, argv, [] {
        tarvane::Page(); // the corpus and its rich text are made before any timing
        tarvane::CorpusRssKb = tarvane::StatusKb("VmRSS");
    });
}
