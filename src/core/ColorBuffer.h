#pragma once
// One colour index per character of a document, kept in a gap buffer so that edits near
// the last edit cost next to nothing, whatever the document's size.

#include <cstdint>
#include <cstdlib>
#include <memory>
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

    // The room for edits a reset buffer starts with.
    static constexpr int kInitialGap = 64 * 1024;

private:
    void moveGap(int pos);
    void ensureGap(int needed);

    struct Free {
        void operator()(Index *p) const { std::free(p); }
    };
    // Zeroed by the system: a large buffer's pages cost nothing until they are written.
    std::unique_ptr<Index[], Free> data_;
    int capacity_ = 0;
    int gapStart_ = 0;
    int gapEnd_ = 0; // gap is [gapStart_, gapEnd_)
};

} // namespace tarvane
