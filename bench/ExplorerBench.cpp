// The side pane on a folder of 20,000 files: how long until the file list shows them all,
// and how long the window went without answering meanwhile.

#include "BenchSupport.h"

#include "explorer/ExplorerPane.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tarvane::bench {
namespace {

constexpr int kFiles = 20000;

QTemporaryDir &Folder() {
    static QTemporaryDir dir;
    return dir;
}

// 20,000 small files: half pages, half pictures, names of mixed case and length.
void MakeFolder() {
    const QString root = Folder().path();
    for (int i = 0; i < kFiles; ++i) {
        const QString name = i % 2 ? QStringLiteral("Picture %1.GIF").arg(i)
                                   : QStringLiteral("page-%1.htm").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(root + u'/' + name);
        file.open(QIODevice::WriteOnly);
        file.write("<p>x</p>\n");
    }
}

// Measures from `start` until the pane lists `expected` files: the time, and the longest
// gap between two turns of the event loop (how long the window seemed to hang).
struct Listing {
    double ms = 0;
    qint64 longestStallMs = 0;
};

Listing Measure(ExplorerPane &pane, int expected, const std::function<void()> &start) {
    bench::StallWatch stalls(5);
    QElapsedTimer clock;
    clock.start();
    stalls.start();
    start();
    stalls.mark();
    QElapsedTimer patience;
    patience.start();
    const auto listed = [&] {
        return pane.filFiles()->model()->rowCount(pane.filFiles()->rootIndex());
    };
    while (listed() != expected) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (patience.elapsed() > 60000) {
            std::fprintf(stderr, "only %d of %d files listed\n", listed(), expected);
            std::abort();
        }
    }
    Listing listing;
    listing.ms = clock.nsecsElapsed() / 1e6;
    QApplication::processEvents(); // the list paints what it shows
    stalls.stop();
    listing.longestStallMs = stalls.longestMs();
    return listing;
}

std::unique_ptr<ExplorerPane> ShownPane() {
    auto pane = std::make_unique<ExplorerPane>();
    pane->resize(pane->width(), 900);
    pane->show();
    pane->chooseFileType(0);
    QApplication::processEvents();
    return pane;
}

void Report(benchmark::State &state, const Listing &listing) {
    state.counters["list_ms"] = listing.ms;
    state.counters["longest_stall_ms"] = static_cast<double>(listing.longestStallMs);
}

// A fresh pane (nothing of the folder read yet) moved to the folder: every file listed.
void BM_ListTwentyThousandFiles(benchmark::State &state) {
    Listing listing;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ExplorerPane> pane = ShownPane();
        state.ResumeTiming();
        listing = Measure(*pane, kFiles, [&] { pane->setDirectoryPath(Folder().path()); });
        state.PauseTiming();
        pane.reset();
        state.ResumeTiming();
    }
    Report(state, listing);
}

// The folder listed, then another file type chosen: the 10,000 pages of it.
void BM_ChooseTypeInTwentyThousandFiles(benchmark::State &state) {
    std::unique_ptr<ExplorerPane> pane = ShownPane();
    Measure(*pane, kFiles, [&] { pane->setDirectoryPath(Folder().path()); });
    Listing listing;
    for (auto _ : state) {
        listing = Measure(*pane, kFiles / 2, [&] { pane->chooseFileType(2); });
        state.PauseTiming();
        Measure(*pane, kFiles, [&] { pane->chooseFileType(0); });
        state.ResumeTiming();
    }
    Report(state, listing);
}

// Refresh on the listed folder: it is read again from the start.
void BM_RefreshTwentyThousandFiles(benchmark::State &state) {
    std::unique_ptr<ExplorerPane> pane = ShownPane();
    Measure(*pane, kFiles, [&] { pane->setDirectoryPath(Folder().path()); });
    Listing listing;
    for (auto _ : state)
        listing = Measure(*pane, kFiles, [&] { pane->refreshFiles(); });
    Report(state, listing);
}

BENCHMARK(BM_ListTwentyThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ChooseTypeInTwentyThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RefreshTwentyThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace tarvane::bench

int main(int argc, char **argv) {
    return tarvane::bench::RunOffscreenBenchmarks(argc, argv, tarvane::bench::MakeFolder);
}
