// How opening a page, recolouring the whole document and Change All grow with the page's
// size: real HTML pages of 1, 10, 50 and 100 MB (bench/build_corpus.sh makes them as
// /tmp/tarvane-corpus/grown-{1,10,50,100}m.html), each timed once or a few times, with the
// time per byte of the page beside the time, so that anything growing faster than the page
// stands out.
//
// TARVANE_GROWTH_PAGES overrides the pages: a comma-separated list whose entries are paths,
// or numbers N standing for /tmp/tarvane-corpus/grown-Nm.html ("1,10" times the two small
// ones only).
#include "app/MainFrame.h"
#include "editor/ColoringCommands.h"
#include "editor/ColoringState.h"
#include "editor/Document.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentWindow.h"
#include "editor/FindDialog.h"
#include "editor/RichTextBox.h"
#include "platform/ScriptedMessages.h"

#include "BenchSupport.h"
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvane {
namespace {

using bench::Frame1200x800;
using bench::Paint;
using bench::StatusKb;
using bench::UseColoring;
using Clock = std::chrono::steady_clock;

// Change All replaces this frequent tag name (155,000 times in 10 MB of the pages), as one
// would to write the tag in capitals: Match Case on, Whole Word off.
const QString FindName = QStringLiteral("span");
const QString ChangeName = QStringLiteral("SPAN");

struct Page {
    QString path;
    qint64 bytes = 0;
    std::string label; // "10m"
};

std::vector<Page> Pages() {
    QString list = qEnvironmentVariable("TARVANE_GROWTH_PAGES");
    if (list.isEmpty())
        list = QStringLiteral("1,10,50,100");
    std::vector<Page> pages;
    for (const QString &entry : list.split(u',', Qt::SkipEmptyParts)) {
        const QString item = entry.trimmed();
        bool number = false;
        item.toInt(&number);
        Page page;
        page.path = number ? QStringLiteral("/tmp/tarvane-corpus/grown-%1m.html").arg(item) : item;
        page.label = number ? item.toStdString() + "m" : QFileInfo(item).baseName().toStdString();
        const QFileInfo info(page.path);
        if (!info.isFile()) {
            std::fprintf(stderr, "no page at %s: run bench/build_corpus.sh\n",
                         qPrintable(page.path));
            std::exit(2);
        }
        page.bytes = info.size();
        pages.push_back(page);
    }
    return pages;
}

// The process's minor page faults so far: each fresh page of memory costs one.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The process's processor time so far, in ms (steadier than the wall time on a shared
// machine).
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The peak resident size (VmHWM) starts again from the present size, so that each
// benchmark reports its own peak.
void ResetPeakRss() {
    if (FILE *file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

// The page left open by the last benchmark, for the next one on the same page.
struct OpenPage {
    QString path;
    QPointer<DocumentWindow> window;
};
OpenPage openPage;

void CloseOpenPage() {
    if (openPage.window) {
        openPage.window->document()->setChanged(false);
        openPage.window->closeConfirmed();
    }
    openPage = {};
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DocumentWindow *Open(const QString &path) {
    Frame1200x800();
    UseColoring(false); // no size warning to read
    DocumentWindow *window = LoadDocument(path);
    if (!window) {
        std::fprintf(stderr, "could not open %s\n", qPrintable(path));
        std::exit(2);
    }
    Paint(window);
    openPage = {path, window};
    return window;
}

// The open page at path, opened when it is not.
DocumentWindow *OpenedPage(const QString &path) {
    if (openPage.window && openPage.path == path)
        return openPage.window;
    CloseOpenPage();
    return Open(path);
}

// What the timed steps of a benchmark's iterations took: wall time (which is also each
// iteration's time), processor time and fresh pages of memory.
struct Totals {
    double ms = 0;
    double cpuMs = 0;
    long faults = 0;

    template <typename Step> void time(benchmark::State &state, Step step) {
        const long faultsBefore = MinorFaults();
        const double cpuBefore = CpuMs();
        const auto start = Clock::now();
        step();
        const std::chrono::duration<double> seconds = Clock::now() - start;
        state.SetIterationTime(seconds.count());
        ms += seconds.count() * 1e3;
        cpuMs += CpuMs() - cpuBefore;
        faults += MinorFaults() - faultsBefore;
    }
};

// The page's size, the time per byte of it (wall and processor time), the fresh pages of memory
// touched per iteration
// (`faults_k`, thousands of minor page faults), and the peak resident size of the process
// while timing (`peak_rss_MB`) with how far it rose above the size before
// (`peak_growth_MB`).
void Report(benchmark::State &state, const Page &page, const Totals &totals, long peakKb,
            long rssBeforeKb) {
    const double ms = totals.ms / double(state.iterations());
    const double cpuMs = totals.cpuMs;
    const long faults = totals.faults;
    state.counters["MB"] = page.bytes / 1e6;
    state.counters["ns_per_byte"] = ms * 1e6 / double(page.bytes);
    state.counters["cpu_ms"] = cpuMs / double(state.iterations());
    state.counters["cpu_ns_per_byte"] =
        cpuMs / double(state.iterations()) * 1e6 / double(page.bytes);
    state.counters["faults_k"] = faults / 1e3 / double(state.iterations());
    state.counters["peak_rss_MB"] = peakKb / 1024.0;
    state.counters["peak_growth_MB"] = (peakKb - rssBeforeKb) / 1024.0;
}

// (a) Opening as LoadDocument does with the coloured view and colouring on opening: the
// file read and decoded, a new window, the text put in, every tag coloured, first paint.
// The page stays open for the benchmarks after it.
void BM_OpenColored(benchmark::State &state, const Page &page) {
    CloseOpenPage();
    const long before = StatusKb("VmRSS");
    ResetPeakRss();
    Totals totals;
    for (auto _ : state) {
        CloseOpenPage(); // the last one stays open
        totals.time(state, [&] { Open(page.path); });
    }
    Report(state, page, totals, StatusKb("VmHWM"), before);
}

// (b) Refresh Document of the open coloured page: every tag coloured again, painted.
void BM_RefreshDocument(benchmark::State &state, const Page &page) {
    DocumentWindow *window = OpenedPage(page.path);
    const long before = StatusKb("VmRSS");
    ResetPeakRss();
    Totals totals;
    for (auto _ : state) {
        totals.time(state, [&] {
            RefreshDocument(window);
            Paint(window);
        });
    }
    Report(state, page, totals, StatusKb("VmHWM"), before);
}

// (c) Change All of a frequent tag name on the open coloured page, clicked in the Find
// dialog: every hit replaced as one undo step, the tag colours kept, the message, painted.
void BM_ChangeAll(benchmark::State &state, const Page &page) {
    ScriptedMessages messages;
    ScopedMessageService use(messages);
    Totals totals;
    long peak = 0;
    long peakBefore = 0;
    int changed = 0;
    for (auto _ : state) {
        DocumentWindow *window = OpenedPage(page.path);
        FindDialog *dialog = OpenFindDialog() ? OpenFindDialog() : ShowFindDialog();
        dialog->txtFind()->setText(FindName);
        dialog->txtChange()->setText(ChangeName);
        dialog->chkCase()->setChecked(true);
        dialog->chkWhole()->setChecked(false);
        messages.Clear();
        const long before = StatusKb("VmRSS");
        ResetPeakRss();
        totals.time(state, [&] {
            dialog->cmdChangeAll()->click();
            Paint(window);
        });
        const QStringList notices = messages.NoticeTexts();
        changed = notices.isEmpty() ? 0 : notices.back().section(u' ', -2, -2).toInt();
        if (const long hwm = StatusKb("VmHWM"); hwm - before > peak - peakBefore) {
            peak = hwm; // the iteration that rose the most
            peakBefore = before;
        }
        CloseOpenPage(); // the next one needs the page as it was
    }
    Report(state, page, totals, peak, peakBefore);
    state.counters["changed"] = changed;
}

int IterationsFor(const Page &page) {
    if (page.bytes <= 2'000'000)
        return 5;
    if (page.bytes <= 20'000'000)
        return 3;
    return 1;
}

void RegisterAll() {
    // Page by page, so that one page is open at a time and the peaks are each page's own.
    for (const Page &page : Pages()) {
        const int iterations = IterationsFor(page);
        benchmark::RegisterBenchmark(("BM_OpenColored/" + page.label).c_str(), BM_OpenColored, page)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(iterations);
        benchmark::RegisterBenchmark(("BM_RefreshDocument/" + page.label).c_str(),
                                     BM_RefreshDocument, page)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(iterations);
        benchmark::RegisterBenchmark(("BM_ChangeAll/" + page.label).c_str(), BM_ChangeAll, page)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(iterations);
    }
}

} // namespace
} // namespace tarvane

int main(int argc, char **argv) {
    tarvane::RegisterAll();
    return tarvane::bench::RunOffscreenBenchmarks(argc, argv);
}
