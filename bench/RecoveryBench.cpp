// What keeping unsaved text costs on the 10 MB page: a keystroke with recovery off and on,
// keys typed while a snapshot is copied in slices, the whole copy as one piece, and a whole
// snapshot written to the disk (encoded, synced, renamed) by the writer thread.
// Corpus: bench/build_corpus.sh (or TARVANE_CORPUS=/path/to/page.html).
#include "app/MainFrame.h"
#include "editor/Document.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/Recovery.h"
#include "editor/RichTextBox.h"

#include "BenchSupport.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace tarvane {
namespace {

using bench::TypeKey;

QString PageText() {
    QString path = qEnvironmentVariable("TARVANE_CORPUS");
    if (path.isEmpty())
        path = QStringLiteral("/tmp/tarvane-corpus/doc10m.html");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no corpus at %s: run bench/build_corpus.sh\n", qPrintable(path));
        std::exit(2);
    }
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// A frame with one changed window holding the page, the caret in its middle.
DocumentWindow *PageWindow() {
    static DocumentWindow *window = [] {
        auto *frame = new MainFrame;
        frame->showWithPlacement();
        QApplication::processEvents();
        DocumentWindow *w = NewDocument();
        w->txtHtml()->SetText(PageText());
        w->txtHtml()->SetSelStart(w->txtHtml()->TextLength() / 2);
        w->txtHtml()->ScrollToCaret();
        QApplication::processEvents();
        w->document()->setChanged(true);
        return w;
    }();
    return window;
}

QTemporaryDir &StateFolder() {
    static QTemporaryDir dir;
    return dir;
}

std::unique_ptr<RecoveryKeeper> Keeper() {
    return std::make_unique<RecoveryKeeper>(Documents(), StateFolder().filePath("recovery"));
}

// One typed character in the middle of the page; argument 1 with recovery on (its timers on
// the system clock, so the 30 s snapshot falls inside a long run as it would while typing).
void BM_KeystrokeInMiddle(benchmark::State &state) {
    DocumentWindow *window = PageWindow();
    std::unique_ptr<RecoveryKeeper> keeper = state.range(0) != 0 ? Keeper() : nullptr;
    qint64 longestNs = 0;
    QElapsedTimer key;
    const int caret = window->txtHtml()->SelStart();
    for (auto _ : state) {
        key.start();
        TypeKey(window->txtHtml(), Qt::Key_X, QStringLiteral("x"));
        QCoreApplication::processEvents();
        longestNs = std::max(longestNs, key.nsecsElapsed());
    }
    state.counters["longest_key_ms"] = longestNs / 1e6;
    // The next run types into a line of the same length: a longer line colours slower.
    window->txtHtml()->SetSelection(caret, window->txtHtml()->SelStart() - caret);
    window->txtHtml()->SetSelText(QString());
    if (keeper) {
        keeper->waitForWrites();
        keeper->finish();
    }
}

// The whole copy at once on the interface thread, as one long wait (what the slices share
// out between keys).
void BM_SnapshotCopyWhole(benchmark::State &state) {
    DocumentWindow *window = PageWindow();
    auto keeper = Keeper();
    for (auto _ : state) {
        keeper->snapshotNow(window);
        state.PauseTiming();
        keeper->waitForWrites();
        state.ResumeTiming();
    }
    keeper->finish();
}

// Keys typed while snapshots are taken one after the other: each key and the events after
// it, a slice of the copy among them. longest_key_ms is the longest any key waited.
void BM_KeystrokeDuringSnapshot(benchmark::State &state) {
    DocumentWindow *window = PageWindow();
    auto keeper = Keeper();
    qint64 longestNs = 0;
    int snapshots = 0;
    QElapsedTimer key;
    for (auto _ : state) {
        if (!keeper->copying(window)) {
            state.PauseTiming();
            keeper->waitForWrites();
            keeper->startSnapshot(window);
            ++snapshots;
            state.ResumeTiming();
        }
        key.start();
        TypeKey(window->txtHtml(), Qt::Key_X, QStringLiteral("x"));
        QCoreApplication::processEvents();
        longestNs = std::max(longestNs, key.nsecsElapsed());
    }
    keeper->waitForWrites();
    state.counters["longest_key_ms"] = longestNs / 1e6;
    state.counters["snapshots"] = snapshots;
    keeper->finish();
}

// A whole snapshot: the copy, then the file encoded, written, synced and renamed aside.
void BM_SnapshotWritten(benchmark::State &state) {
    DocumentWindow *window = PageWindow();
    auto keeper = Keeper();
    for (auto _ : state) {
        keeper->snapshotNow(window);
        keeper->waitForWrites();
    }
    state.counters["file_MB"] =
        QFile(keeper->fileOf(window)).size() / 1e6;
    keeper->finish();
}

BENCHMARK(BM_KeystrokeInMiddle)->Unit(benchmark::kMillisecond)->Iterations(200)->Arg(0)->Arg(1);
BENCHMARK(BM_SnapshotCopyWhole)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KeystrokeDuringSnapshot)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK(BM_SnapshotWritten)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace tarvane

int main(int argc, char **argv) {
    return tarvane::bench::RunOffscreenBenchmarks(argc, argv);
}
