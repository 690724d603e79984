#include "editor/BoxColors.h"

#include "core/Rtf.h"
#include "editor/RichTextBox.h"

#include <QColor>
#include <map>

namespace tarvane {

void ApplyStyledColors(RichTextBox *box, int first, const StyledText &styled) {
    std::map<int, std::vector<TextRange>> runs; // palette index -> its runs
    const int n = static_cast<int>(styled.colors.size());
    for (int i = 0; i < n;) {
        int end = i + 1;
        while (end < n && styled.colors[end] == styled.colors[i])
            ++end;
        runs[styled.colors[i]].push_back(TextRange{first + i, end - i});
        i = end;
    }
    for (const auto &[index, ranges] : runs) {
        const RtfColor c = index < int(styled.palette.size()) ? styled.palette[index] : RtfColor{};
        box->ColorRanges(ranges, QColor(c.r, c.g, c.b));
    }
}

} // namespace tarvane
