// Reading a large document file: the scan of its bytes (ScanTextFile) and its text decoded
// piece by piece (DecodeTextPiece, in the 4 MB pieces of opening a file), on a real 10 MB
// HTML page as it is (LF line ends) and with every LF made CR LF.
// Corpus: bench/build_corpus.sh (or TARVANE_CORPUS=/path/to/page.html).
#include "core/TextFile.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace tarvane {
namespace {

QString CorpusPath() {
    const QString path = qEnvironmentVariable("TARVANE_CORPUS");
    return path.isEmpty() ? QStringLiteral("/tmp/tarvane-corpus/doc10m.html") : path;
}

// The page's bytes; with crLf, its LFs made CR LF.
const QByteArray &PageBytes(bool crLf) {
    static const QByteArray page = [] {
        QFile file(CorpusPath());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no corpus at %s: run bench/build_corpus.sh\n",
                         qPrintable(CorpusPath()));
            std::exit(2);
        }
        return file.readAll();
    }();
    static const QByteArray pageCrLf = QByteArray(page).replace("\r\n", "\n").replace("\n", "\r\n");
    return crLf ? pageCrLf : page;
}

void BM_ScanTextFile(benchmark::State &state) {
    const QByteArray &bytes = PageBytes(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanTextFile(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ScanTextFile)->ArgName("crLf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DecodeTextPieces(benchmark::State &state) {
    const QByteArray &bytes = PageBytes(state.range(0) != 0);
    const TextFileScan scan = *ScanTextFile(bytes);
    for (auto _ : state) {
        for (qsizetype from = scan.bodyStart; from < bytes.size();) {
            const qsizetype to = TextPieceEnd(bytes, from, 4 * 1024 * 1024);
            benchmark::DoNotOptimize(DecodeTextPiece(bytes, from, to, scan));
            from = to;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeTextPieces)->ArgName("crLf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarvane

BENCHMARK_MAIN();
