#include "core/ColorBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tarvane {

int ColorBuffer::size() const {
    return capacity_ - (gapEnd_ - gapStart_);
}

ColorBuffer::Index ColorBuffer::at(int pos) const {
    if (pos < 0 || pos >= size())
        return 0;
    return pos < gapStart_ ? data_[pos] : data_[pos + (gapEnd_ - gapStart_)];
}

void ColorBuffer::moveGap(int pos) {
    const int gap = gapEnd_ - gapStart_;
    if (pos < gapStart_) {
        const int n = gapStart_ - pos;
        std::memmove(data_.get() + pos + gap, data_.get() + pos, n);
    } else if (pos > gapStart_) {
        const int n = pos - gapStart_;
        std::memmove(data_.get() + gapStart_, data_.get() + gapEnd_, n);
    }
    gapStart_ = pos;
    gapEnd_ = pos + gap;
}

void ColorBuffer::ensureGap(int needed) {
    const int gap = gapEnd_ - gapStart_;
    if (gap >= needed)
        return;
    const int used = size();
    const int grow = std::max(needed - gap, std::max(4096, used / 4));
    const int tail = capacity_ - gapEnd_;
    auto *grown = static_cast<Index *>(std::realloc(data_.get(), std::size_t(capacity_) + grow));
    if (!grown)
        throw std::bad_alloc();
    data_.release();
    data_.reset(grown);
    capacity_ += grow;
    std::memmove(data_.get() + gapEnd_ + grow, data_.get() + gapEnd_, tail);
    gapEnd_ += grow;
}

void ColorBuffer::replace(int pos, int removed, int added, Index c) {
    pos = std::clamp(pos, 0, size());
    removed = std::clamp(removed, 0, size() - pos);
    added = std::max(added, 0);
    moveGap(pos);
    gapEnd_ += removed;
    ensureGap(added);
    std::memset(data_.get() + gapStart_, c, added);
    gapStart_ += added;
}

void ColorBuffer::fill(int pos, int length, Index c) {
    const int first = std::clamp(pos, 0, size());
    const int last = std::clamp(pos + std::max(length, 0), first, size());
    const int gap = gapEnd_ - gapStart_;
    const int beforeGap = std::min(last, gapStart_);
    if (first < beforeGap)
        std::memset(data_.get() + first, c, beforeGap - first);
    const int afterFirst = std::max(first, gapStart_);
    if (afterFirst < last)
        std::memset(data_.get() + afterFirst + gap, c, last - afterFirst);
}

void ColorBuffer::read(int pos, int length, std::vector<Index> &out) const {
    const int first = std::clamp(pos, 0, size());
    const int last = std::clamp(pos + std::max(length, 0), first, size());
    out.resize(last - first);
    const int gap = gapEnd_ - gapStart_;
    const int beforeGap = std::min(last, gapStart_);
    Index *dst = out.data();
    if (first < beforeGap) {
        std::memcpy(dst, data_.get() + first, beforeGap - first);
        dst += beforeGap - first;
    }
    const int afterFirst = std::max(first, gapStart_);
    if (afterFirst < last)
        std::memcpy(dst, data_.get() + afterFirst + gap, last - afterFirst);
}

void ColorBuffer::write(int pos, const Index *colors, int n) {
    const int first = std::clamp(pos, 0, size());
    const int last = std::clamp(pos + std::max(n, 0), first, size());
    const Index *src = colors + (first - pos);
    const int gap = gapEnd_ - gapStart_;
    const int beforeGap = std::min(last, gapStart_);
    if (first < beforeGap) {
        std::memcpy(data_.get() + first, src, beforeGap - first);
        src += beforeGap - first;
    }
    const int afterFirst = std::max(first, gapStart_);
    if (afterFirst < last)
        std::memcpy(data_.get() + afterFirst + gap, src, last - afterFirst);
}

void ColorBuffer::reset(int size, Index c) {
    // A new buffer starts with a gap at its end, so the first edits (typing anywhere) only
    // move colours within it instead of reallocating the whole buffer.
    size = std::max(size, 0);
    data_.reset();
    capacity_ = size + kInitialGap;
    data_.reset(static_cast<Index *>(std::calloc(std::size_t(capacity_), 1)));
    if (!data_)
        throw std::bad_alloc();
    gapStart_ = size;
    gapEnd_ = capacity_;
    if (c != 0)
        std::memset(data_.get(), c, std::size_t(size));
}

} // namespace tarvane
