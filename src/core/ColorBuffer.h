#pragma once
// One colour index per character of a document. The colours are kept in chunks of about
// kChunkSize characters, each packed with as few bits per character as its colours need
// (1 bit while a chunk holds only black and the tag colour, up to 8), so that a large
// document's colours take a fraction of its size, and an edit costs a shift within one
// chunk whatever the document's size.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvane {

class ColorBuffer {
public:
    using Index = std::uint8_t;

    int size() const;
    Index at(int pos) const;

    // Replaces `removed` entries at pos by `added` entries of colour c.
    void replace(int pos, int removed, int added, Index c);
    // Sets the colour of [pos, pos + length).
    void fill(int pos, int length, Index c);
    // Copies [pos, pos + length) to out (resized).
    void read(int pos, int length, std::vector<Index> &out) const;
    // Writes colours[0..n) at pos (the entries must exist).
    void write(int pos, const Index *colors, int n);
    void reset(int size, Index c = 0);

    // The bytes the colours take (the packed chunks, without their bookkeeping).
    std::size_t packedBytes() const;

    // Entries in a chunk when it is made; edits let it grow to twice that before it splits.
    static constexpr int kChunkSize = 1024;

private:
    struct Chunk {
        int size = 0;
        int shift = 0; // 1 << shift bits per entry
        std::vector<std::uint8_t> packed;

        Index get(int i) const;
        void set(int i, Index c);
        void fits(Index c); // widens the packing when c needs more bits
        void resize(int n);
        void fill(int from, int to, Index c);
        void moveTail(int from, int delta); // entries [from, size) move by delta
    };

    static Chunk makeChunk(int n, Index c);
    // The chunk holding pos (0 <= pos < size()), and pos's offset in it.
    int locate(int pos, int &offset) const;
    void changedFrom(int chunk) const;
    void erase(int pos, int n);
    void insert(int pos, int n, Index c);
    void splitIfLarge(int chunk);
    void mergeIfSmall(int chunk);
    template <typename Visit> void forEachPart(int first, int last, Visit visit);
    template <typename Visit> void forEachPart(int first, int last, Visit visit) const;

    std::vector<Chunk> chunks_;
    int size_ = 0;
    // starts_[i] is where chunk i begins, for the first validStarts_ chunks; an edit makes
    // those after its chunk stale, and they are worked out again when next needed.
    mutable std::vector<int> starts_;
    mutable int validStarts_ = 0;
    mutable int lastChunk_ = 0; // the chunk found last
};

} // namespace tarvane
