#include "editor/LazyColorPainter.h"

#include "editor/BoxPalette.h"

#include <QTextDocument>
#include <QTextLayout>

namespace tarvane {

namespace {
// Colour changes spanning more lines than this start a new generation instead.
constexpr int MaxLinesMarkedOneByOne = 256;
// Text changes spanning at most this many lines are formatted at once.
constexpr int MaxLinesFormattedAtOnce = 64;
} // namespace

LazyColorPainter::LazyColorPainter(QTextDocument *document, const ColorBuffer &colors,
                                     const BoxPalette &palette)
    : document_(document), colors_(colors), palette_(palette) {}

void LazyColorPainter::invalidateAll() {
    ++generation_;
}

void LazyColorPainter::invalidateRange(int first, int length) {
    QTextBlock block = document_->findBlock(first);
    const QTextBlock last = document_->findBlock(first + std::max(length, 0));
    if (last.blockNumber() - block.blockNumber() > MaxLinesMarkedOneByOne) {
        invalidateAll();
        return;
    }
    for (; block.isValid(); block = block.next()) {
        block.setUserState(-1);
        if (block == last)
            break;
    }
}

void LazyColorPainter::textChanged(int pos, int added) {
    const QTextBlock first = document_->findBlock(pos);
    QTextBlock last = document_->findBlock(pos + added);
    if (!last.isValid())
        last = document_->lastBlock();
    const bool all = last.blockNumber() - first.blockNumber() <= MaxLinesFormattedAtOnce;
    // Only the first line starts at or before pos: the others are told apart from it without
    // their positions, which the document finds only by a walk through its tree of lines.
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (all || block == first || block == last)
            formatBlock(block);
        else
            block.setUserState(-1);
        if (block == last)
            break;
    }
}

void LazyColorPainter::formatLines(QTextBlock first, int count) {
    for (QTextBlock block = first; block.isValid() && count > 0; block = block.next(), --count)
        if (!isCurrent(block))
            formatBlock(block);
}

bool LazyColorPainter::isCurrent(const QTextBlock &block) const {
    return block.userState() == generation_;
}

void LazyColorPainter::formatBlock(QTextBlock block) {
    if (busy_)
        return;
    busy_ = true;
    const int start = block.position();
    const int length = std::max(block.length() - 1, 0);
    colors_.read(start, length, scratch_);
    QList<QTextLayout::FormatRange> ranges;
    for (int i = 0; i < static_cast<int>(scratch_.size());) {
        const ColorBuffer::Index c = scratch_[i];
        int j = i + 1;
        while (j < static_cast<int>(scratch_.size()) && scratch_[j] == c)
            ++j;
        if (c != 0)
            ranges.append({i, j - i, formatFor(c)});
        i = j;
    }
    QTextLayout *layout = block.layout();
    // Formats that did not change cost no new layout of the line.
    if (ranges != layout->formats()) {
        layout->setFormats(ranges);
        document_->markContentsDirty(start, block.length());
    }
    block.setUserState(generation_);
    busy_ = false;
}

const QTextCharFormat &LazyColorPainter::formatFor(ColorBuffer::Index index) {
    while (formats_.size() <= index) {
        QTextCharFormat format;
        format.setForeground(palette_.color(static_cast<ColorBuffer::Index>(formats_.size())));
        formats_.push_back(format);
    }
    return formats_[index];
}

} // namespace tarvane
