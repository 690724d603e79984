/*
 * Stores UTF-8 text in blocks and turns UTF-16 positions and line numbers into a block and a byte
 * offset. A lookup does a binary search in the running totals, brought up to date first if needed,
 * and then scans one block. Changes adjust the counts of the blocks and of the whole text and must
 * end in changedFrom, or later lookups would use stale totals. No character may be split between
 * two blocks, since blocks are counted and scanned one by one, and at least one block, perhaps
 * empty, has to exist.
 */
#include "TextStore.h"

#include <algorithm>
#include <cstring>

namespace tarvane::textview {

namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the UTF-8 character starting with c.
int CharBytes(char c) {
    // c must be the first byte of a character: 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4, but a
    // continuation byte would wrongly give 2.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 ? 1 : u < 0xE0 ? 2 : u < 0xF0 ? 3 : 4;
}

} // namespace

int TextStore::countUnits(const char *p, std::size_t n) {
    // Every byte that starts a character is one unit, a four-byte character two.
    int units = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        // The comparisons add 0 or 1. The bytes E2 82 AC make one unit, F0 9F 98 80 two: one for
        // the start byte and one more for its being 0xF0 or above.
        units += (c & 0xC0) != 0x80;
        units += c >= 0xF0;
    }
    return units;
}

int TextStore::countBreaks(const char *p, std::size_t n) {
    int breaks = 0;
    const char *end = p + n;
    while (p < end) {
        const void *nl = std::memchr(p, '\n', std::size_t(end - p));
        if (!nl)
            break;
        ++breaks;
        p = static_cast<const char *>(nl) + 1;
    }
    return breaks;
}

TextStore::TextStore() {
    clear();
}

void TextStore::clear() {
    // One empty block stays, so that append and locate have a block to work on.
    blocks_.assign(1, Block{});
    length_ = 0;
    breaks_ = 0;
    changedFrom(0);
}

void TextStore::recount(Block &b) {
    b.units = countUnits(b.bytes.data(), b.bytes.size());
    b.breaks = countBreaks(b.bytes.data(), b.bytes.size());
}

void TextStore::append(const char *utf8, std::size_t n) {
    const int changed = int(blocks_.size()) - 1;
    while (n > 0) {
        Block *last = &blocks_.back();
        if (last->bytes.size() >= kBlockBytes) {
            blocks_.emplace_back();
            last = &blocks_.back();
        }
        if (last->bytes.capacity() < kBlockBytes)
            last->bytes.reserve(kBlockBytes); // exactly, so that loading wastes nothing
        std::size_t take = std::min(n, kBlockBytes - last->bytes.size());
        // With one byte free and a two-byte character next, take goes from 1 to 0 and the
        // character opens a new block. The end of the input is not checked: it has to be the end
        // of a character.
        while (take < n && take > 0 && IsContinuation(utf8[take]))
            --take; // a character stays in one block
        if (take == 0) { // not even one character fits: a new block
            blocks_.emplace_back();
            continue;
        }
        const int units = countUnits(utf8, take), breaks = countBreaks(utf8, take);
        last->bytes.append(utf8, take);
        last->units += units;
        last->breaks += breaks;
        length_ += units;
        breaks_ += breaks;
        utf8 += take;
        n -= take;
    }
    changedFrom(std::max(0, changed));
}

int TextStore::length() const {
    return length_;
}

int TextStore::lineCount() const {
    return breaks_ + 1;
}

std::size_t TextStore::byteSize() const {
    std::size_t n = 0;
    for (const Block &b : blocks_)
        n += b.bytes.size();
    return n;
}

std::size_t TextStore::heapBytes() const {
    std::size_t n = blocks_.capacity() * sizeof(Block) + 2 * unitStarts_.capacity() * sizeof(int);
    // A capacity up to 15 is counted as lying inside the string object, as in libstdc++, and so
    // takes no heap; the added byte is for the terminating null.
    for (const Block &b : blocks_)
        n += b.bytes.capacity() > 15 ? b.bytes.capacity() + 1 : 0;
    return n;
}

void TextStore::changedFrom(int block) const {
    // The mark is only lowered here; updateTotals raises it again. Several changes in a row thus
    // cost one recalculation, from the earliest block touched.
    validTotals_ = std::min(validTotals_, std::max(0, block));
}

void TextStore::updateTotals() const {
    const int n = int(blocks_.size());
    // The size is compared too, because blocks may have been added or erased since the totals were
    // made.
    if (validTotals_ >= n && int(unitStarts_.size()) == n)
        return;
    unitStarts_.resize(std::size_t(n));
    breakStarts_.resize(std::size_t(n));
    int i = std::min(validTotals_, n);
    int units = 0, breaks = 0;
    // Goes on from the last valid entry: with three valid ones, block 3 starts where block 2
    // starts plus what block 2 holds.
    if (i > 0) {
        units = unitStarts_[std::size_t(i - 1)] + blocks_[std::size_t(i - 1)].units;
        breaks = breakStarts_[std::size_t(i - 1)] + blocks_[std::size_t(i - 1)].breaks;
    }
    for (; i < n; ++i) {
        unitStarts_[std::size_t(i)] = units;
        breakStarts_[std::size_t(i)] = breaks;
        units += blocks_[std::size_t(i)].units;
        breaks += blocks_[std::size_t(i)].breaks;
    }
    validTotals_ = n;
}

TextStore::Place TextStore::locate(int pos) const {
    updateTotals();
    pos = std::clamp(pos, 0, length_);
    // the last block starting at or before pos
    const auto it = std::upper_bound(unitStarts_.begin(), unitStarts_.end(), pos);
    // Block 0 starts at 0, so k is at least 0. With starts 0, 100 and 250, position 120 gives
    // block 1 and target 20.
    int k = int(it - unitStarts_.begin()) - 1;
    // a position at the end of a block is the start of the next one; empty blocks skipped
    while (k + 1 < int(blocks_.size()) && unitStarts_[std::size_t(k + 1)] == pos &&
           blocks_[std::size_t(k + 1)].units > 0)
        ++k;
    const std::string &bytes = blocks_[std::size_t(k)].bytes;
    const int target = pos - unitStarts_[std::size_t(k)];
    std::size_t off = 0;
    int units = 0;
    // whole runs of 64 bytes first, then character by character
    constexpr std::size_t Run = 64;
    while (off + Run <= bytes.size()) {
        const int u = countUnits(bytes.data() + off, Run);
        // A run must not pass the target or end inside a character, as CharBytes below needs off
        // at a first byte. For target 100 in ASCII text one run is taken, the second would reach
        // 128, and 36 single steps follow. When the run ends the block, the byte looked at is the
        // string's terminating null.
        if (units + u > target || IsContinuation(bytes[off + Run]))
            break;
        units += u;
        off += Run;
        if (units == target)
            return {k, off};
    }
    while (units < target && off < bytes.size()) {
        const int len = CharBytes(bytes[off]);
        const int u = len == 4 ? 2 : 1;
        if (units + u > target)
            break; // inside a surrogate pair: the position before it
        units += u;
        off += std::size_t(len);
    }
    return {k, off};
}

int TextStore::unitsBefore(int block, std::size_t offset) const {
    updateTotals();
    return unitStarts_[std::size_t(block)] +
           countUnits(blocks_[std::size_t(block)].bytes.data(), offset);
}

TextStore::Place TextStore::locateLine(int line) const {
    updateTotals();
    line = std::clamp(line, 0, breaks_);
    if (line == 0)
        return {0, 0};
    // the last block with fewer than `line` breaks before it holds the line's break
    const auto it = std::upper_bound(breakStarts_.begin(), breakStarts_.end(), line - 1);
    const int k = int(it - breakStarts_.begin()) - 1;
    const std::string &bytes = blocks_[std::size_t(k)].bytes;
    int nth = line - breakStarts_[std::size_t(k)];
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    while (true) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)));
        // the block holds that many breaks, so nl is found
        p = nl + 1;
        if (--nth == 0)
            break;
    }
    // When the break is the block's last byte, the offset is the end of this block, not the start
    // of the next; unitsBefore gives the same position for both.
    return {k, std::size_t(p - bytes.data())};
}

int TextStore::lineStart(int line) const {
    const Place at = locateLine(line);
    return unitsBefore(at.block, at.offset);
}

int TextStore::lineLength(int line) const {
    const int start = lineStart(line);
    // The next line's start less one leaves out the line break; the last line has none and ends
    // with the text.
    const int end = line + 1 < lineCount() ? lineStart(line + 1) - 1 : length_;
    return end - start;
}

int TextStore::lineOf(int pos) const {
    const Place at = locate(pos);
    // locate has just brought breakStarts_ up to date. A position right before a line break still
    // belongs to the line it ends.
    return breakStarts_[std::size_t(at.block)] +
           countBreaks(blocks_[std::size_t(at.block)].bytes.data(), at.offset);
}

int TextStore::alignUp(int pos) const {
    if (pos <= 0 || pos >= length_)
        return std::clamp(pos, 0, length_);
    const Place at = locate(pos);
    const int found = unitsBefore(at.block, at.offset);
    // In "a", a surrogate pair and "b", position 2 is found as 1, and 1 + 2 is the place after the
    // pair.
    return found < pos ? found + 2 : found; // inside a pair: after it
}

QString TextStore::text(int pos, int length) const {
    if (length <= 0)
        return {};
    const Place a = locate(pos);
    const Place b = locate(pos + length);
    if (a.block == b.block)
        return QString::fromUtf8(blocks_[std::size_t(a.block)].bytes.data() + a.offset,
                                 qsizetype(b.offset - a.offset));
    QByteArray bytes;
    for (int k = a.block; k <= b.block; ++k) {
        const std::string &s = blocks_[std::size_t(k)].bytes;
        const std::size_t from = k == a.block ? a.offset : 0;
        const std::size_t to = k == b.block ? b.offset : s.size();
        bytes.append(s.data() + from, qsizetype(to - from));
    }
    return QString::fromUtf8(bytes);
}

void TextStore::replace(int pos, int removed, QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    const Place a = locate(pos);
    const Place b = locate(pos + std::max(0, removed));
    Block &first = blocks_[std::size_t(a.block)];
    if (a.block == b.block) {
        const std::size_t gone = b.offset - a.offset;
        // What goes must be counted before the bytes are overwritten.
        const int goneUnits = countUnits(first.bytes.data() + a.offset, gone);
        const int goneBreaks = countBreaks(first.bytes.data() + a.offset, gone);
        const int newUnits = countUnits(utf8.constData(), std::size_t(utf8.size()));
        const int newBreaks = countBreaks(utf8.constData(), std::size_t(utf8.size()));
        first.bytes.replace(a.offset, gone, utf8.constData(), std::size_t(utf8.size()));
        first.units += newUnits - goneUnits;
        first.breaks += newBreaks - goneBreaks;
        length_ += newUnits - goneUnits;
        breaks_ += newBreaks - goneBreaks;
    } else {
        Block &last = blocks_[std::size_t(b.block)];
        const int before = first.units + last.units, beforeBreaks = first.breaks + last.breaks;
        int middleUnits = 0, middleBreaks = 0;
        for (int k = a.block + 1; k < b.block; ++k) {
            middleUnits += blocks_[std::size_t(k)].units;
            middleBreaks += blocks_[std::size_t(k)].breaks;
        }
        first.bytes.resize(a.offset);
        first.bytes.append(utf8.constData(), std::size_t(utf8.size()));
        last.bytes.erase(0, b.offset);
        // Both blocks are counted again before the erase below, which moves the later blocks and
        // leaves last invalid.
        recount(first);
        recount(last);
        // If first goes from 10000 units to 3000, last from 8000 to 2000 and 16000 lie between,
        // the length changes by 5000 - 18000 - 16000 = -29000.
        length_ += first.units + last.units - before - middleUnits;
        breaks_ += first.breaks + last.breaks - beforeBreaks - middleBreaks;
        blocks_.erase(blocks_.begin() + a.block + 1, blocks_.begin() + b.block);
    }
    int k = a.block;
    // a small block joins the next one; empty ones go (one block always stays)
    if (k + 1 < int(blocks_.size()) &&
        blocks_[std::size_t(k)].bytes.size() + blocks_[std::size_t(k + 1)].bytes.size() <= kBlockBytes) {
        Block &into = blocks_[std::size_t(k)];
        Block &next = blocks_[std::size_t(k + 1)];
        into.bytes += next.bytes;
        into.units += next.units;
        into.breaks += next.breaks;
        blocks_.erase(blocks_.begin() + k + 1);
    }
    // The block can be empty here when it is the last one, or when the next is larger than
    // kBlockBytes and so was not joined.
    if (blocks_[std::size_t(k)].bytes.empty() && blocks_.size() > 1)
        blocks_.erase(blocks_.begin() + k);
    else
        splitIfLarge(k);
    changedFrom(k - 1);
}

void TextStore::splitIfLarge(int k) {
    if (blocks_[std::size_t(k)].bytes.size() <= kMaxBlockBytes)
        return;
    // 40000 bytes of ASCII become blocks of 16384, 16384 and 7232. Splitting above twice the block
    // size leaves the new blocks room to grow before they are split again. The text stays the
    // same, so length_ and breaks_ do too.
    std::string whole = std::move(blocks_[std::size_t(k)].bytes);
    std::vector<Block> parts;
    std::size_t p = 0;
    while (p < whole.size()) {
        std::size_t take = std::min(kBlockBytes, whole.size() - p);
        while (p + take < whole.size() && IsContinuation(whole[p + take]))
            --take;
        Block b;
        b.bytes.assign(whole, p, take);
        recount(b);
        parts.push_back(std::move(b));
        p += take;
    }
    blocks_.erase(blocks_.begin() + k);
    blocks_.insert(blocks_.begin() + k, std::make_move_iterator(parts.begin()),
                   std::make_move_iterator(parts.end()));
}

} // namespace tarvane::textview
