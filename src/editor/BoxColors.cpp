#include "editor/BoxColors.h"

#include "core/Rtf.h"
#include "editor/RichTextBox.h"

#include <QColor>
#include <array>
#include <vector>

namespace tarvane {

namespace {

// The runs of one colour are given to the box this many at a time, so that colouring a
// text of any size needs no list of all its runs.
constexpr std::size_t RunsPerBatch = 4096;

} // namespace

void ApplyStyledColors(RichTextBox *box, int first, const StyledText &styled) {
    std::array<std::vector<TextRange>, 256> runs; // palette index -> its runs not yet given
    const auto give = [&](int index) {
        const RtfColor c = index < int(styled.palette.size()) ? styled.palette[index] : RtfColor{};
        box->ColorRanges(runs[index], QColor(c.r, c.g, c.b));
        runs[index].clear();
    };
    const int n = static_cast<int>(styled.colors.size());
    for (int i = 0; i < n;) {
        const std::uint8_t index = styled.colors[i];
        int end = i + 1;
        while (end < n && styled.colors[end] == index)
            ++end;
        runs[index].push_back(TextRange{first + i, end - i});
        if (runs[index].size() == RunsPerBatch)
            give(index);
        i = end;
    }
    for (int index = 0; index < int(runs.size()); ++index)
        if (!runs[index].empty())
            give(index);
}

} // namespace tarvane
