// Throughput of the rich-text writer and reader on a generated HTML page with many
// coloured tags. Write counts the characters of the plain text, read the characters of
// the rich text it reads; both are reported as bytes per second.
#include "core/Rtf.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using tarvane::RtfColor;
using tarvane::StyledText;

// Lines of HTML with the tags in the tag colour, about `size` characters in all.
StyledText GeneratePage(qsizetype size) {
    static const QString lines[] = {
        QStringLiteral("<p class=\"intro\">Welcome to the <b>new</b> page of the club.</p>\n"),
        QStringLiteral("<a href=\"news/2024.html\" target=\"_top\">News</a> | "
                       "<a href=\"contact.html\">Contact</a><br>\n"),
        QStringLiteral("<!-- navigation ends here -->\n"),
        QStringLiteral("\t<td align=\"left\" valign=\"top\">{price} 12 \\ 3</td>\n"),
        QString::fromUtf8("<h2>Café über Straße – 東京 😀</h2>\n"),
        QStringLiteral("Plain text without any tag, just words to fill the line.\n"),
    };
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(lines) - 1);
    StyledText styled;
    styled.palette.push_back(RtfColor{0, 64, 128});
    styled.text.reserve(size + 128);
    while (styled.text.size() < size) {
        styled.text += lines[pick(random)];
    }
    styled.colors.reserve(static_cast<std::size_t>(styled.text.size()));
    std::uint8_t color = 0;
    for (const QChar c : std::as_const(styled.text)) {
        if (c == u'<') {
            color = 1;
        }
        styled.colors.push_back(color);
        if (c == u'>') {
            color = 0;
        }
    }
    return styled;
}

void BM_WriteRtf(benchmark::State &state) {
    const StyledText page = GeneratePage(state.range(0));
    const tarvane::RtfFont font;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarvane::WriteRtf(page, font));
    }
    state.SetBytesProcessed(state.iterations() * page.text.size());
}

void BM_ReadRtf(benchmark::State &state) {
    const QString rtf = tarvane::WriteRtf(GeneratePage(state.range(0)), tarvane::RtfFont{});
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarvane::ReadRtf(rtf));
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

constexpr qsizetype kMegabyte = 1 << 20;

BENCHMARK(BM_WriteRtf)->Arg(kMegabyte)->Arg(10 * kMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRtf)->Arg(kMegabyte)->Arg(10 * kMegabyte)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
