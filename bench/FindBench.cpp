// Find and Change All in a 10 MB page: a short word found 100,000 times and replaced, as
// one undo step, with the page's tag colours kept; one Find click that searches the whole
// page. Made-up page, no corpus needed.
#include "editor/FindDialog.h"
#include "editor/RichTextBox.h"
#include "platform/ScriptedMessages.h"

#include "BenchSupport.h"
#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace tarvane {
namespace {

const QColor TagColor(0, 64, 128);
constexpr int Occurrences = 100000;

// 100,000 lines of 100 characters, each with one "cat" and one tag: 10 MB.
QString Page() {
    const QString line = QStringLiteral("<p class=\"x\">Some plain words of the page cat and "
                                        "more words to fill the line out</p> dog ink pen\n");
    QString page;
    page.reserve(line.size() * Occurrences);
    for (int i = 0; i < Occurrences; ++i)
        page += line;
    return page;
}

std::unique_ptr<RichTextBox> OpenedPage(const QString &page) {
    auto box = std::make_unique<RichTextBox>();
    box->resize(1200, 800);
    box->SetText(page);
    std::vector<TextRange> tags;
    for (qsizetype p = page.indexOf(u'<'); p >= 0; p = page.indexOf(u'<', p + 1))
        tags.push_back({int(p), int(page.indexOf(u'>', p) + 1 - p)});
    box->ColorRanges(tags, TagColor);
    box->show();
    QCoreApplication::processEvents();
    return box;
}

void BM_ChangeAllInTenMegabytes(benchmark::State &state) {
    ScriptedMessages messages;
    ScopedMessageService use(messages);
    const QString page = Page();
    FindDialog dialog;
    int changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto box = OpenedPage(page);
        state.ResumeTiming();
        changed = dialog.ChangeAllInDocument(box.get(), QStringLiteral("cat"),
                                             QStringLiteral("lion"), false, false);
        box->ViewArea()->repaint();
        state.PauseTiming();
        box.reset();
        state.ResumeTiming();
    }
    state.counters["changed"] = changed;
    state.counters["MB"] = double(page.size()) / 1e6;
}

// One Find click on the page: the word is found at its last place.
void BM_FindInTenMegabytes(benchmark::State &state) {
    ScriptedMessages messages;
    ScopedMessageService use(messages);
    QString page = Page();
    page.append(QStringLiteral("needle"));
    auto box = OpenedPage(page);
    FindDialog dialog;
    for (auto _ : state)
        dialog.FindInDocument(box.get(), QStringLiteral("needle"), 0, false, true);
}

} // namespace
} // namespace tarvane

BENCHMARK(tarvane::BM_ChangeAllInTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(tarvane::BM_FindInTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    return tarvane::bench::RunOffscreenBenchmarks(argc, argv);
}
