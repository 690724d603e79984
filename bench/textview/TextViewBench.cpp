// Keystrokes in the prototype text view beside a bare QPlainTextEdit, in one run, offscreen:
// the page (TARVANE_CORPUS, /tmp/tarvane-corpus/doc10m.html unless set) shown in each at
// 1200x800 with the caret in the middle, then 300 rounds of a typed "<", the Down arrow and
// a repaint of the whole view, as ColoringBench times the editor's box. The prototype
// recolours the tags of the line at each edit; it draws its colours as glyph runs (view_)
// and, for comparison, as formats of its layouts (formats_).

#include "TextView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

QString PagePath() {
    const QString set = qEnvironmentVariable("TARVANE_CORPUS");
    return set.isEmpty() ? QStringLiteral("/tmp/tarvane-corpus/doc10m.html") : set;
}

long StatusKb(const char *key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').front().toLong();
    return 0;
}

void TypeKey(QWidget *widget, Qt::Key key, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Wall and processor time of each round; on a shared machine the processor time is the
// steadier figure.
struct Latencies {
    std::vector<double> wall, cpu;
};

Latencies TimeKeystrokes(QWidget *box, QWidget *viewport, int count) {
    Latencies ms;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = ThreadCpuMs();
        TypeKey(box, Qt::Key_Less, QStringLiteral("<"));
        TypeKey(box, Qt::Key_Down, QString());
        QCoreApplication::processEvents();
        viewport->repaint();
        ms.cpu.push_back(ThreadCpuMs() - cpu);
        ms.wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return ms;
}

void Report(benchmark::State &state, const std::string &prefix, std::vector<double> ms) {
    const double first = ms.front();
    if (qEnvironmentVariableIsSet("TARVANE_BENCH_SERIES"))
        for (std::size_t i = 0; i < ms.size(); ++i)
            std::fprintf(stderr, "%s%zu %.2f\n", prefix.c_str(), i, ms[i]);
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * ms.size()))]; };
    state.counters[prefix + "p50_ms"] = at(0.5);
    state.counters[prefix + "p90_ms"] = at(0.9);
    state.counters[prefix + "max_ms"] = ms.back();
    state.counters[prefix + "first_ms"] = first;
}

void Report(benchmark::State &state, const std::string &prefix, const Latencies &ms) {
    Report(state, prefix, ms.wall);
    Report(state, prefix + "cpu_", ms.cpu);
}

QString ReadPage() {
    QFile file(PagePath());
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s (bench/build_corpus.sh makes it)", qPrintable(PagePath()));
    return QString::fromUtf8(file.readAll());
}

Latencies BareKeystrokes(int count) {
    QMainWindow frame;
    frame.resize(1200, 800);
    auto *bare = new QPlainTextEdit(&frame);
    bare->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    frame.setCentralWidget(bare);
    frame.show();
    bare->setPlainText(ReadPage());
    QTextCursor cursor(bare->document()->findBlock(bare->document()->characterCount() / 2));
    bare->setTextCursor(cursor);
    bare->ensureCursorVisible();
    QCoreApplication::processEvents();
    bare->viewport()->repaint();
    return TimeKeystrokes(bare, bare->viewport(), count);
}

Latencies ViewKeystrokes(int count, bool withFormats = false) {
    using tarvane::textview::TextView;
    QMainWindow frame;
    frame.resize(1200, 800);
    auto *view = new TextView(&frame);
    view->setDrawWithFormats(withFormats);
    frame.setCentralWidget(view);
    frame.show();
    view->load(PagePath());
    const auto &store = view->document().store();
    view->setCaret(store.lineStart(store.lineOf(store.length() / 2)));
    QCoreApplication::processEvents();
    view->viewport()->repaint();
    return TimeKeystrokes(view, view->viewport(), count);
}

// The same keys, in the same run, one program after the other.
void BM_KeystrokesBesideBareWidget(benchmark::State &state) {
    constexpr int Keystrokes = 300;
    for (auto _ : state) {
        const Latencies bare = BareKeystrokes(Keystrokes);
        QCoreApplication::processEvents();
        const Latencies view = ViewKeystrokes(Keystrokes);
        QCoreApplication::processEvents();
        const Latencies formats = ViewKeystrokes(Keystrokes, true);
        QCoreApplication::processEvents();
        Report(state, "bare_", bare);
        Report(state, "view_", view);
        Report(state, "formats_", formats);
    }
}

// Page Down through a quarter of the page, each page painted; what the process holds
// afterwards beyond what it held before.
void BM_PageDownThroughPage(benchmark::State &state) {
    using tarvane::textview::TextView;
    QMainWindow frame;
    frame.resize(1200, 800);
    auto *view = new TextView(&frame);
    frame.setCentralWidget(view);
    frame.show();
    view->load(PagePath());
    QCoreApplication::processEvents();
    view->viewport()->repaint();
    const long before = StatusKb("VmRSS:");
    int pages = 0;
    for (auto _ : state) {
        const int end = view->document().length() / 4;
        while (view->caret() < end) {
            TypeKey(view, Qt::Key_PageDown, QString());
            view->viewport()->repaint();
            ++pages;
        }
    }
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rss_growth_MB"] = double(StatusKb("VmRSS:") - before) / 1024.0;
    state.counters["layouts_kept"] = view->cachedLayouts();
}

BENCHMARK(BM_KeystrokesBesideBareWidget)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PageDownThroughPage)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
