// Opening and saving a 100 MB HTML file: the time the editor is busy and the memory it
// takes. The file is made in a temporary folder (plain HTML lines, CR LF, some accented
// letters; TARVANE_LARGE_PAGE=/path/page.html opens another). Run the opening alone for its
// peak memory:
//     DocumentFilesBench --benchmark_filter=Open
#include "app/MainFrame.h"
#include "core/FileBytes.h"
#include "core/SettingsStore.h"
#include "core/TextFile.h"
#include "editor/Document.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "platform/CommonHelpers.h"

#include "BenchSupport.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace tarvane {
namespace {

constexpr qint64 kFileBytes = qint64(100) * 1024 * 1024;

using bench::StatusKb;

QTemporaryDir &Folder() {
    static QTemporaryDir dir;
    return dir;
}

// The 100 MB page, written in pieces so that making it costs no memory.
QString PagePath() {
    static const QString path = [] {
        // TARVANE_LARGE_PAGE names another page to open (a real one, say).
        if (const QString other = qEnvironmentVariable("TARVANE_LARGE_PAGE"); !other.isEmpty())
            return other;
        const QString p = Folder().filePath(QStringLiteral("large.html"));
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        QByteArray chunk;
        for (int i = 0; chunk.size() < 1024 * 1024; ++i)
            chunk += QByteArray("<p class=\"entry\">Entry ") + QByteArray::number(i) +
                     " \xC3\xA9t\xC3\xA9 caf\xC3\xA9 <a href=\"page.html\">link</a>.</p>\r\n";
        for (qint64 written = 0; written < kFileBytes; written += chunk.size())
            file.write(chunk);
        return p;
    }();
    return path;
}

MainFrame &Frame() {
    static MainFrame *frame = [] {
        auto *f = new MainFrame;
        f->showWithPlacement();
        QApplication::processEvents();
        return f;
    }();
    return *frame;
}

void CloseAll() {
    for (DocumentWindow *window : Documents().openWindows()) {
        window->document()->setChanged(false);
        window->closeConfirmed();
    }
    QApplication::processEvents();
}

void BM_OpenHundredMegabytes(benchmark::State &state) {
    const QString path = PagePath();
    Frame();
    bool warnedBeforeWindow = false;
    SetWarningDialogRunner(
        [&](WarningDialog &) { warnedBeforeWindow = Documents().openWindows().isEmpty(); });
    const long before = StatusKb("VmRSS:");
    double loadMs = 0, paintMs = 0;
    // How long the editor seemed to hang while the file loaded.
    bench::StallWatch stalls;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        stalls.start();
        DocumentWindow *window = LoadDocument(path);
        stalls.stop();
        loadMs = timer.nsecsElapsed() / 1e6;
        QApplication::processEvents(); // shows and paints the window
        paintMs = timer.nsecsElapsed() / 1e6 - loadMs;
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        state.counters["chars_M"] = window ? window->txtHtml()->TextLength() / 1e6 : 0;
        CloseAll();
        state.ResumeTiming();
    }
    state.counters["load_ms"] = loadMs;
    state.counters["longest_stall_ms"] = static_cast<double>(stalls.longestMs());
    state.counters["first_paint_ms"] = paintMs;
    state.counters["rss_before_MB"] = before / 1024.0;
    state.counters["peak_rss_MB"] = StatusKb("VmHWM:") / 1024.0;
    state.counters["warned_before_window"] = warnedBeforeWindow;
    SetWarningDialogRunner({});
}

void BM_SaveHundredMegabytes(benchmark::State &state) {
    Frame();
    SetWarningDialogRunner([](WarningDialog &) {});
    DocumentWindow *window = LoadDocument(PagePath());
    SetWarningDialogRunner({});
    QApplication::processEvents();
    const long before = StatusKb("VmRSS:");
    // How long the window did not answer while the file was written.
    bench::StallWatch stalls;
    for (auto _ : state) {
        window->document()->setChanged(true);
        stalls.start();
        benchmark::DoNotOptimize(SaveDocument(window));
        stalls.stop();
    }
    state.counters["longest_stall_ms"] = static_cast<double>(stalls.longestMs());
    state.counters["rss_before_MB"] = before / 1024.0;
    state.counters["peak_rss_MB"] = StatusKb("VmHWM:") / 1024.0;
    CloseAll();
}

void BM_DecodeHundredMegabytes(benchmark::State &state) {
    const QByteArray bytes = ReadFileBytes(PagePath()).value_or(QByteArray());
    for (auto _ : state) {
        std::optional<DecodedTextFile> decoded = DecodeTextFile(bytes);
        benchmark::DoNotOptimize(decoded);
    }
}

void BM_EncodeHundredMegabytes(benchmark::State &state) {
    const std::optional<DecodedTextFile> decoded =
        DecodeTextFile(ReadFileBytes(PagePath()).value_or(QByteArray()));
    for (auto _ : state) {
        EncodedTextFile encoded = EncodeTextFile(decoded->text, decoded->format);
        benchmark::DoNotOptimize(encoded);
    }
}

// Opening first, so that its peak memory is the one of an opened document.
BENCHMARK(BM_OpenHundredMegabytes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveHundredMegabytes)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DecodeHundredMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EncodeHundredMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace tarvane

int main(int argc, char **argv) {
    return tarvane::bench::RunOffscreenBenchmarks(argc, argv);
}
