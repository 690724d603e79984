// Feeds arbitrary input to the rich-text reader. The first byte chooses how the rest is
// turned into text: as Latin-1 characters, or as raw UTF-16 units (so that lone
// surrogates and NULs come in). Whatever was read must survive a write and a second read
// unchanged, which also puts arbitrary texts through the writer.
#include "core/Rtf.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using tarvane::RtfExtent;
using tarvane::StyledText;

QString InputText(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return QString();
    }
    const auto *rest = reinterpret_cast<const char *>(data + 1);
    const std::size_t restSize = size - 1;
    if (data[0] & 1) {
        QString text(static_cast<qsizetype>(restSize / 2), Qt::Uninitialized);
        std::memcpy(text.data(), rest, (restSize / 2) * 2);
        return text;
    }
    return QString::fromLatin1(rest, static_cast<qsizetype>(restSize));
}

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckShape(const StyledText &styled) {
    Require(static_cast<std::size_t>(styled.text.size()) == styled.colors.size());
    Require(!styled.palette.empty() && styled.palette.size() <= 256);
    Require(styled.palette[0] == tarvane::RtfColor{});
    for (const std::uint8_t color : styled.colors) {
        Require(color < styled.palette.size());
    }
}

void CheckSameColors(const StyledText &a, const StyledText &b) {
    Require(a.text == b.text);
    for (std::size_t i = 0; i < a.colors.size(); ++i) {
        Require(a.palette[a.colors[i]] == b.palette[b.colors[i]]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const StyledText read = tarvane::ReadRtf(InputText(data, size));
    CheckShape(read);
    const tarvane::RtfFont font;
    for (const RtfExtent extent : {RtfExtent::Complete, RtfExtent::Selection}) {
        const StyledText again = tarvane::ReadRtf(tarvane::WriteRtf(read, font, extent));
        CheckShape(again);
        CheckSameColors(read, again);
    }
    return 0;
}
