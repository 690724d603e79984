/*
 * Stores one colour index for each position of a text, packed into chunks that each use 1, 2, 4 or
 * 8 bits an entry, as their largest colour needs. An edit moves entries only in the chunks it
 * touches, and chunks are split or merged so that they stay near kChunkSize. locate turns a
 * position into a chunk and an offset, using a cache of chunk starts that is filled only as far as
 * it has been needed. Whatever changes a chunk's size or the list of chunks must call changedFrom,
 * or later lookups use old starts. No chunk is ever left empty.
 */
#include "core/ColorBuffer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace tarvane {

namespace {

// The fewest bits (as a shift: 1 << shift bits) that hold colour c.
int ShiftFor(ColorBuffer::Index c) {
    // Colour 5 gives 2, which is 4 bits and two entries to a byte.
    return c < 2 ? 0 : c < 4 ? 1 : c < 16 ? 2 : 3;
}

std::size_t BytesFor(int entries, int shift) {
    // Rounds up to whole bytes: 5 entries of 2 bits are 10 bits and take 2 bytes.
    return ((std::size_t(entries) << shift) + 7) / 8;
}

// A byte whose every entry is c.
std::uint8_t Pattern(ColorBuffer::Index c, int shift) {
    // The factor repeats the entry across the byte: colour 2 in 2 bits gives 0xAA, colour 5 in 4
    // bits gives 0x55. c must fit the shift, or its high bits spill into the neighbouring entries.
    switch (shift) {
    case 0:
        return c ? 0xFF : 0x00;
    case 1:
        return static_cast<std::uint8_t>(c * 0x55);
    case 2:
        return static_cast<std::uint8_t>(c * 0x11);
    default:
        return c;
    }
}

} // namespace

// ---- One chunk ------------------------------------------------------------------------

ColorBuffer::Index ColorBuffer::Chunk::get(int i) const {
    // With shift 1 there are four entries to a byte, so entry 6 is in byte 1 at bit 4, under the
    // mask 3.
    const int perByte = 3 - shift; // log2 of the entries in a byte
    const int bit = (i & ((1 << perByte) - 1)) << shift;
    const unsigned mask = (1u << (1 << shift)) - 1;
    return static_cast<Index>((packed[std::size_t(i >> perByte)] >> bit) & mask);
}

// Bits of c beyond the chunk's width are dropped silently, so callers widen the chunk with fits
// first.
void ColorBuffer::Chunk::set(int i, Index c) {
    const int perByte = 3 - shift;
    const int bit = (i & ((1 << perByte) - 1)) << shift;
    const unsigned mask = (1u << (1 << shift)) - 1;
    std::uint8_t &byte = packed[std::size_t(i >> perByte)];
    byte = static_cast<std::uint8_t>((byte & ~(mask << bit)) | ((c & mask) << bit));
}

// Widens only: a chunk does not get narrower when its high colours are overwritten. All entries
// are copied into a new packing, because their bit positions change with the shift.
void ColorBuffer::Chunk::fits(Index c) {
    const int needed = ShiftFor(c);
    if (needed <= shift)
        return;
    Chunk wider;
    wider.shift = needed;
    wider.resize(size);
    for (int i = 0; i < size; ++i)
        wider.set(i, get(i));
    *this = std::move(wider);
}

// Uses the current shift, so that must be set first. Entries gained by growing have no dependable
// value, since the last byte may still hold bits from before a shrink; the caller has to write
// them.
void ColorBuffer::Chunk::resize(int n) {
    packed.resize(BytesFor(n, shift));
    size = n;
}

void ColorBuffer::Chunk::fill(int from, int to, Index c) {
    if (from >= to)
        return;
    fits(c);
    // Entry i has bits [i << shift, (i + 1) << shift) of the chunk, lowest bits first.
    const std::uint8_t pattern = Pattern(c, shift);
    // With shift 1, entries 3 to 9 are bits 6 to 19: byte 0 is changed under the mask 0xC0, byte 1
    // is set whole, and byte 2 is changed under 0x0F.
    const int firstBit = from << shift;
    const int endBit = to << shift;
    int byte = firstBit >> 3;
    const int lastByte = endBit >> 3;
    const auto put = [&](int at, unsigned mask) {
        packed[std::size_t(at)] =
            static_cast<std::uint8_t>((packed[std::size_t(at)] & ~mask) | (pattern & mask));
    };
    // Start and end lie in one byte, so the run is shorter than 8 bits and one mask covers it.
    if (byte == lastByte) {
        put(byte, ((1u << (endBit - firstBit)) - 1) << (firstBit & 7));
        return;
    }
    if (firstBit & 7)
        put(byte++, (0xFFu << (firstBit & 7)) & 0xFFu);
    if (lastByte > byte)
        std::memset(packed.data() + byte, pattern, std::size_t(lastByte - byte));
    // When the end falls on a byte boundary, lastByte may be one past the packed bytes and must
    // not be touched.
    if (endBit & 7)
        put(lastByte, (1u << (endBit & 7)) - 1);
}

// Moves the entries from "from" to the end by delta and changes the size to match. Growing copies
// from the back and shrinking from the front, so no entry is overwritten before it has been read.
// After growing, the gap holds old values until the caller fills it.
void ColorBuffer::Chunk::moveTail(int from, int delta) {
    const int oldSize = size;
    if (delta > 0) {
        resize(oldSize + delta);
        for (int i = oldSize - 1; i >= from; --i)
            set(i + delta, get(i));
    } else if (delta < 0) {
        for (int i = from; i < oldSize; ++i)
            set(i + delta, get(i));
        resize(oldSize + delta);
    }
}

ColorBuffer::Chunk ColorBuffer::makeChunk(int n, Index c) {
    Chunk chunk;
    chunk.shift = ShiftFor(c);
    chunk.size = n;
    chunk.packed.assign(BytesFor(n, chunk.shift), Pattern(c, chunk.shift));
    return chunk;
}

// ---- Finding a position ---------------------------------------------------------------

void ColorBuffer::changedFrom(int chunk) const {
    // The chunk's own start stays valid, because it depends only on the sizes of the chunks before
    // it.
    validStarts_ = std::min(validStarts_, chunk + 1);
}

// Expects 0 <= pos < size_. With chunks of 100, 50 and 80 entries the starts are 0, 100 and 150,
// so position 120 gives chunk 1 and offset 20.
int ColorBuffer::locate(int pos, int &offset) const {
    const int count = static_cast<int>(chunks_.size());
    starts_.resize(chunks_.size());
    validStarts_ = std::min(validStarts_, count);
    // Nearby positions are asked for one after another (painting, colouring in order).
    for (int k : {lastChunk_, lastChunk_ + 1}) {
        // lastChunk_ may be left over from before an edit, so it is tried only where the starts
        // are known to be valid.
        if (k >= 0 && k < validStarts_ && pos >= starts_[k] && pos < starts_[k] + chunks_[k].size) {
            lastChunk_ = k;
            offset = pos - starts_[k];
            return k;
        }
    }
    // Within the known starts a binary search is enough: upper_bound finds the first start beyond
    // pos, and the chunk before it holds pos.
    if (validStarts_ > 0) {
        const int last = validStarts_ - 1;
        if (pos < starts_[last] + chunks_[last].size) {
            const auto after =
                std::upper_bound(starts_.begin(), starts_.begin() + validStarts_, pos);
            const int k = static_cast<int>(after - starts_.begin()) - 1;
            lastChunk_ = k;
            offset = pos - starts_[k];
            return k;
        }
    }
    // Past the known starts the sums go on from the last one, and only as far as pos needs.
    int k = validStarts_;
    int start = k == 0 ? 0 : starts_[k - 1] + chunks_[k - 1].size;
    for (; k < count; ++k) {
        starts_[k] = start;
        validStarts_ = k + 1;
        if (pos < start + chunks_[k].size)
            break;
        start += chunks_[k].size;
    }
    lastChunk_ = k;
    offset = pos - start;
    return k;
}

// Calls visit once for each chunk that [first, last) touches, with the range inside the chunk and
// the buffer position of its start. The range must lie within the buffer, and visit must not add
// or remove chunks.
template <typename Visit> void ColorBuffer::forEachPart(int first, int last, Visit visit) {
    if (first >= last)
        return;
    int offset = 0;
    int k = locate(first, offset);
    for (int pos = first; pos < last; ++k, offset = 0) {
        Chunk &chunk = chunks_[std::size_t(k)];
        const int take = std::min(chunk.size - offset, last - pos);
        visit(chunk, offset, offset + take, pos);
        pos += take;
    }
}

template <typename Visit> void ColorBuffer::forEachPart(int first, int last, Visit visit) const {
    // The visitor sees each chunk as const, so only the lookup cache changes.
    const_cast<ColorBuffer *>(this)->forEachPart(
        first, last,
        [&](const Chunk &chunk, int from, int to, int pos) { visit(chunk, from, to, pos); });
}

// ---- Reading and colouring ------------------------------------------------------------

int ColorBuffer::size() const {
    return size_;
}

ColorBuffer::Index ColorBuffer::at(int pos) const {
    if (pos < 0 || pos >= size_)
        return 0;
    int offset = 0;
    const int k = locate(pos, offset);
    return chunks_[std::size_t(k)].get(offset);
}

void ColorBuffer::fill(int pos, int length, Index c) {
    // Only the part inside the buffer is coloured: pos -3 with length 5 colours positions 0 and 1.
    const int first = std::clamp(pos, 0, size_);
    const int last = std::clamp(pos + std::max(length, 0), first, size_);
    forEachPart(first, last, [c](Chunk &chunk, int from, int to, int) { chunk.fill(from, to, c); });
}

void ColorBuffer::read(int pos, int length, std::vector<Index> &out) const {
    const int first = std::clamp(pos, 0, size_);
    const int last = std::clamp(pos + std::max(length, 0), first, size_);
    // out gets the clipped length, so its first entry belongs to first, which is not pos when pos
    // is negative.
    out.resize(std::size_t(last - first));
    Index *dst = out.data();
    forEachPart(first, last, [&dst](const Chunk &chunk, int from, int to, int) {
        for (int i = from; i < to; ++i)
            *dst++ = chunk.get(i);
    });
}

void ColorBuffer::write(int pos, const Index *colors, int n) {
    const int first = std::clamp(pos, 0, size_);
    const int last = std::clamp(pos + std::max(n, 0), first, size_);
    // When a negative pos cuts off the front, the colours meant for it are skipped, so the rest
    // still land on their own positions.
    const Index *src = colors + (first - pos);
    forEachPart(first, last, [&src](Chunk &chunk, int from, int to, int) {
        // The chunk is widened once for the largest colour of its part, since set would cut off
        // the high bits. A part holds at least one entry, so max_element has something to point
        // to.
        chunk.fits(*std::max_element(src, src + (to - from)));
        for (int i = from; i < to; ++i)
            chunk.set(i, *src++);
    });
}

// ---- Edits ----------------------------------------------------------------------------

void ColorBuffer::replace(int pos, int removed, int added, Index c) {
    // Here pos is clamped before the count, unlike in fill: pos -3 with 5 removed takes out
    // positions 0 to 4.
    pos = std::clamp(pos, 0, size_);
    removed = std::clamp(removed, 0, size_ - pos);
    added = std::max(added, 0);
    if (removed == added) { // a character typed over another: nothing moves
        fill(pos, added, c);
        return;
    }
    erase(pos, removed);
    insert(pos, added, c);
}

// Expects the range to lie within the buffer, as replace ensures. With chunks of 100, 50 and 80,
// erasing 70 from position 90 cuts 10 off the first, drops the second whole and takes 10 from the
// front of the third, which leaves 90 and 70.
void ColorBuffer::erase(int pos, int n) {
    if (n <= 0)
        return;
    int offset = 0;
    int k = locate(pos, offset);
    const int first = k;
    changedFrom(k);
    size_ -= n;
    if (offset > 0) { // the end of the first chunk, or a part within it
        Chunk &chunk = chunks_[std::size_t(k)];
        const int take = std::min(n, chunk.size - offset);
        chunk.moveTail(offset + take, -take);
        n -= take;
        ++k;
    }
    // The chunks wholly inside go in one step: deleting a whole large text must not move
    // the chunks after it once for every chunk deleted.
    int whole = k;
    while (whole < static_cast<int>(chunks_.size()) && n >= chunks_[std::size_t(whole)].size)
        n -= chunks_[std::size_t(whole++)].size;
    chunks_.erase(chunks_.begin() + k, chunks_.begin() + whole);
    if (n > 0) // the start of the last chunk
        chunks_[std::size_t(k)].moveTail(n, -n);
    // The chunk where the erasing began may be gone, with none after it, so the index is held to
    // the last one left.
    if (!chunks_.empty())
        mergeIfSmall(std::min(first, static_cast<int>(chunks_.size()) - 1));
}

void ColorBuffer::insert(int pos, int n, Index c) {
    if (n <= 0)
        return;
    int k = static_cast<int>(chunks_.size());
    int offset = 0;
    if (pos < size_)
        k = locate(pos, offset);
    else if (k > 0)
        offset = chunks_[std::size_t(--k)].size; // at the end of the last chunk
    // Chunk k keeps its start even when new chunks go in at its place, because the first of them
    // then begins at that same position.
    changedFrom(k);
    size_ += n;
    // A chunk holds at most twice kChunkSize before this, so at most three times after it, and a
    // single split brings both halves back under the limit.
    if (k < static_cast<int>(chunks_.size()) && n <= kChunkSize) {
        Chunk &chunk = chunks_[std::size_t(k)];
        chunk.fits(c);
        chunk.moveTail(offset, n);
        chunk.fill(offset, offset + n, c);
        splitIfLarge(k);
        return;
    }
    // A long run: the chunk is cut at pos and new chunks go in between.
    int at = k;
    if (k < static_cast<int>(chunks_.size())) {
        Chunk &chunk = chunks_[std::size_t(k)];
        if (offset < chunk.size && offset > 0) {
            Chunk right;
            right.shift = chunk.shift;
            right.resize(chunk.size - offset);
            for (int i = offset; i < chunk.size; ++i)
                right.set(i - offset, chunk.get(i));
            chunk.resize(offset);
            chunks_.insert(chunks_.begin() + k + 1, std::move(right));
        }
        // Offset 0 puts the run before the chunk; otherwise it goes after what is left of it.
        at = offset == 0 ? k : k + 1;
    }
    std::vector<Chunk> run;
    // The last chunk takes the remainder. All are inserted in one step, so the chunks behind them
    // move only once.
    for (int done = 0; done < n; done += kChunkSize)
        run.push_back(makeChunk(std::min(kChunkSize, n - done), c));
    chunks_.insert(chunks_.begin() + at, std::make_move_iterator(run.begin()),
                   std::make_move_iterator(run.end()));
}

void ColorBuffer::splitIfLarge(int k) {
    Chunk &chunk = chunks_[std::size_t(k)];
    if (chunk.size <= 2 * kChunkSize)
        return;
    Chunk right;
    right.shift = chunk.shift;
    const int keep = chunk.size / 2;
    right.resize(chunk.size - keep);
    for (int i = keep; i < chunk.size; ++i)
        right.set(i - keep, chunk.get(i));
    // Must come before the insert, which can move the chunks in memory and leave the reference
    // dangling.
    chunk.resize(keep);
    chunks_.insert(chunks_.begin() + k + 1, std::move(right));
    changedFrom(k);
}

void ColorBuffer::mergeIfSmall(int k) {
    // Chunks shrunk by deletions are put together again, so that deleting most of a text
    // does not leave a chunk for every few characters left.
    if (chunks_.size() < 2 || chunks_[std::size_t(k)].size >= kChunkSize / 4)
        return;
    // The next chunk is the partner, or the one before when k is the last. Either way the right
    // one is emptied into the left.
    const int a = k + 1 < static_cast<int>(chunks_.size()) ? k : k - 1;
    Chunk &left = chunks_[std::size_t(a)];
    const Chunk &right = chunks_[std::size_t(a + 1)];
    if (left.size + right.size > 2 * kChunkSize)
        return;
    // Makes room for the largest colour the right chunk's width can hold, 3 for 2 bits, without
    // looking through its entries.
    left.fits(static_cast<Index>((1u << (1 << right.shift)) - 1));
    const int old = left.size;
    left.resize(old + right.size);
    for (int i = 0; i < right.size; ++i)
        left.set(old + i, right.get(i));
    chunks_.erase(chunks_.begin() + a + 1);
    changedFrom(a);
}

// Starts afresh with every position in colour c; a negative size counts as 0. The starts are known
// while the chunks are made, so the cache is complete at once.
void ColorBuffer::reset(int size, Index c) {
    size_ = std::max(size, 0);
    chunks_.clear();
    chunks_.shrink_to_fit();
    chunks_.reserve(std::size_t(size_ / kChunkSize + 1));
    starts_.clear();
    for (int at = 0; at < size_; at += kChunkSize) {
        chunks_.push_back(makeChunk(std::min(kChunkSize, size_ - at), c));
        starts_.push_back(at);
    }
    validStarts_ = static_cast<int>(starts_.size());
    lastChunk_ = 0;
}

// Counts the packed entries only, not the chunk objects or the cache of starts.
std::size_t ColorBuffer::packedBytes() const {
    std::size_t bytes = 0;
    for (const Chunk &chunk : chunks_)
        bytes += chunk.packed.size();
    return bytes;
}

} // namespace tarvane
