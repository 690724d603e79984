/*
 * Checks ColorBuffer, a sequence of one-byte colour indices, against a plain vector that receives
 * the same edits. Two long random runs apply each operation to both and compare sizes after nearly
 * every step, and whole contents at intervals and at the end. The Model functions define what an
 * operation means, including positions outside the text, so a change in the buffer's clamping has
 * to be made in them as well. Two shorter cases look at the packed size and at resets.
 */
#include "core/ColorBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tarvane {
namespace {

using Model = std::vector<ColorBuffer::Index>;

// Copies the whole buffer out through read, so a comparison of contents relies on read being
// right; the random runs check read on partial windows too.
Model Contents(const ColorBuffer &buffer) {
    Model out;
    buffer.read(0, buffer.size(), out);
    return out;
}

// The model's meaning of each operation, with the same clamping as the buffer.
void ModelReplace(Model &m, int pos, int removed, int added, ColorBuffer::Index c) {
    const int size = static_cast<int>(m.size());
    // The position is clamped first because the limit of the removal depends on it. With 10
    // colours, position 12 and 5 to remove, the position becomes 10 and nothing is removed.
    pos = std::clamp(pos, 0, size);
    removed = std::clamp(removed, 0, size - pos);
    m.erase(m.begin() + pos, m.begin() + pos + removed);
    // insert takes an unsigned count, so a negative number would turn into a huge one without the
    // max.
    m.insert(m.begin() + pos, std::max(added, 0), c);
}

// A range that starts before the text is cut, not shifted: position -2 with length 5 colours 0 to
// 2. ModelReplace differs, as it moves the position to 0 and keeps the count.
void ModelFill(Model &m, int pos, int length, ColorBuffer::Index c) {
    for (int i = std::max(pos, 0); i < pos + length && i < static_cast<int>(m.size()); ++i)
        m[i] = c;
}

// Colours that fall outside the text are dropped, and the rest keep their places: at position -2,
// colors[2] lands on index 0.
void ModelWrite(Model &m, int pos, const Model &colors) {
    for (int i = 0; i < static_cast<int>(colors.size()); ++i)
        if (pos + i >= 0 && pos + i < static_cast<int>(m.size()))
            m[pos + i] = colors[i];
}

TEST(ColorBufferTest, RandomEditsMatchAPlainVector) {
    // The fixed seed repeats the same sequence in each run with the same standard library, so a
    // failing step number can be reached again.
    std::mt19937 random(20240611);
    // Both ends are included: upTo(4) gives 0 to 4, and upTo(300) == 0 holds once in 301 draws on
    // average.
    auto upTo = [&](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
    ColorBuffer buffer;
    Model model;
    for (int step = 0; step < 4000; ++step) {
        const int size = static_cast<int>(model.size());
        // Positions stray a little past both ends to exercise the clamping.
        const int pos = upTo(size + 4) - 2;
        const auto c = static_cast<ColorBuffer::Index>(upTo(255));
        if (upTo(300) == 0) { // a new text now and then: the buffer starts over
            const int newSize = upTo(5000);
            buffer.reset(newSize, c);
            model.assign(newSize, c);
            continue;
        }
        switch (upTo(4)) {
        case 0:
        case 1: { // edits are the common case; large ones now and then make the gap grow
            const int removed = upTo(8);
            const int added = upTo(20) == 0 ? upTo(10000) : upTo(12);
            buffer.replace(pos, removed, added, c);
            ModelReplace(model, pos, removed, added, c);
            break;
        }
        case 2: {
            const int length = upTo(40);
            buffer.fill(pos, length, c);
            ModelFill(model, pos, length, c);
            break;
        }
        case 3: {
            // May be empty, so a write of no colours is covered as well.
            Model colors(upTo(30));
            for (auto &x : colors)
                x = static_cast<ColorBuffer::Index>(upTo(255));
            buffer.write(pos, colors.data(), static_cast<int>(colors.size()));
            ModelWrite(model, pos, colors);
            break;
        }
        case 4: { // a read of any window equals the model's slice
            const int length = upTo(50);
            Model out;
            buffer.read(pos, length, out);
            const int first = std::clamp(pos, 0, size);
            // The lower bound is first, not 0, because a short window before the text ends before
            // it begins: position -2 with length 1 ends at -1 and has to give an empty slice.
            const int last = std::clamp(pos + length, first, size);
            ASSERT_EQ(out, Model(model.begin() + first, model.begin() + last)) << "step " << step;
            break;
        }
        }
        // Sizes are cheap to compare after a step. The contents are copied whole, so they are
        // compared every 50 steps, and once more after the loop for the steps since the last
        // comparison.
        ASSERT_EQ(buffer.size(), static_cast<int>(model.size())) << "step " << step;
        if (step % 50 == 0) {
            ASSERT_EQ(Contents(buffer), model) << "step " << step;
        }
    }
    EXPECT_EQ(Contents(buffer), model);
    // Runs from one before the first index to one past the last: outside the text, at() returns 0.
    for (int i = -1; i <= buffer.size(); ++i) {
        ASSERT_EQ(buffer.at(i), i >= 0 && i < buffer.size() ? model[i] : 0) << i;
    }
}

// Mostly black and one tag colour, now and then a colour needing more bits; edits and
// deletions long enough to cross, empty and join the chunks the colours are kept in.
TEST(ColorBufferTest, RandomEditsAcrossChunksMatchAPlainVector) {
    std::mt19937 random(20261216);
    auto upTo = [&](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
    const int chunk = ColorBuffer::kChunkSize;
    // Of the 101 rolls, 60 give colour 0, 35 give colour 1, three give a colour up to 15 and three
    // any colour. Wider values stay rare, so that narrow and wide chunks occur side by side.
    auto color = [&] {
        const int roll = upTo(100);
        return static_cast<ColorBuffer::Index>(roll < 60   ? 0
                                               : roll < 95 ? 1
                                               : roll < 98 ? upTo(15)
                                                           : upTo(255));
    };
    ColorBuffer buffer;
    Model model;
    for (int step = 0; step < 6000; ++step) {
        const int size = static_cast<int>(model.size());
        // Stays within 0 to size, unlike in the run above, so the slices below need no clamping at
        // their start.
        const int pos = upTo(size);
        const ColorBuffer::Index c = color();
        switch (upTo(6)) {
        case 0: {
            // About one removal in 51 may take up to the whole text and one in 11 of the others up
            // to three chunks, which empties chunks between the ends. The rest are small edits
            // inside a chunk.
            const int removed = upTo(50) == 0   ? upTo(size)
                                : upTo(10) == 0 ? upTo(3 * chunk)
                                                : upTo(3);
            const int added = upTo(10) == 0 ? upTo(3 * chunk) : upTo(3);
            buffer.replace(pos, removed, added, c);
            ModelReplace(model, pos, removed, added, c);
            break;
        }
        case 1: { // typing: one character after another at the same place
            // pos + i stays valid even at the end of the text, because i characters have been
            // added by then.
            for (int i = 0; i < 20; ++i) {
                buffer.replace(pos + i, 0, 1, c);
                ModelReplace(model, pos + i, 0, 1, c);
            }
            break;
        }
        case 2: { // deleting backwards character by character
            // Removes the character before the position, moving left, and stops when the start of
            // the text is reached.
            for (int i = 0; i < 30 && pos - i > 0; ++i) {
                buffer.replace(pos - i - 1, 1, 0, 0);
                ModelReplace(model, pos - i - 1, 1, 0, 0);
            }
            break;
        }
        case 3: {
            const int length = upTo(10) == 0 ? upTo(4 * chunk) : upTo(30);
            buffer.fill(pos, length, c);
            ModelFill(model, pos, length, c);
            break;
        }
        case 4: {
            Model colors(upTo(3 * chunk));
            for (auto &x : colors)
                x = color();
            buffer.write(pos, colors.data(), static_cast<int>(colors.size()));
            ModelWrite(model, pos, colors);
            break;
        }
        case 5:
            // A reset is kept rare, so that the text can grow over many chunks between two of
            // them; otherwise this step changes nothing.
            if (upTo(100) == 0) {
                const int newSize = upTo(10 * chunk);
                buffer.reset(newSize, c);
                model.assign(newSize, c);
            }
            break;
        default: {
            const int length = upTo(3 * chunk);
            Model out;
            buffer.read(pos, length, out);
            const int last = std::min(pos + length, size);
            ASSERT_EQ(out, Model(model.begin() + pos, model.begin() + last)) << "step " << step;
            // pos may equal size, one past the last colour, where at() has to return 0.
            ASSERT_EQ(buffer.at(pos), pos < size ? model[pos] : 0) << "step " << step;
        }
        }
        ASSERT_EQ(buffer.size(), static_cast<int>(model.size())) << "step " << step;
        if (step % 100 == 0) {
            ASSERT_EQ(Contents(buffer), model) << "step " << step;
        }
    }
    EXPECT_EQ(Contents(buffer), model);
}

// A page coloured in black and one tag colour takes a bit per character; a third and a
// fourth colour take two, and wide colours stay in the chunks that hold them.
TEST(ColorBufferTest, ColorsTakeTheBitsTheyNeed) {
    // 1048576 characters, so one bit for each makes 131072 bytes; the 64 added below are slack.
    const int n = 1 << 20;
    ColorBuffer buffer;
    buffer.reset(n);
    for (int pos = 0; pos < n; pos += 50)
        buffer.fill(pos + 10, 12, 1);
    EXPECT_LE(buffer.packedBytes(), std::size_t(n / 8 + 64));
    // Index 3 needs two bits. The limit grows by one chunk's size in bytes and not by another n /
    // 8, so the test fails if the whole buffer is widened for five characters.
    buffer.fill(1000, 5, 3);
    EXPECT_LE(buffer.packedBytes(), std::size_t(n / 8 + 64 + ColorBuffer::kChunkSize));
    // 200 does not fit in four bits, and every chunk now holds it, so the size is exactly one byte
    // per character.
    buffer.fill(0, n, 200);
    EXPECT_EQ(buffer.packedBytes(), std::size_t(n));
    EXPECT_EQ(buffer.at(n - 1), 200);
}

// The first replace works on an empty buffer, and the reset discards its five colours. Replacing
// one of the four 7s at index 2 by three 1s gives 4 - 1 + 3 = 6 colours. After a reset to 0, even
// index 0 lies outside and reads as 0.
TEST(ColorBufferTest, ResetGivesOneColorAndReplacingAfterItWorks) {
    ColorBuffer buffer;
    buffer.replace(0, 0, 5, 3);
    buffer.reset(4, 7);
    EXPECT_EQ(Contents(buffer), Model(4, 7));
    buffer.replace(2, 1, 3, 1);
    EXPECT_EQ(Contents(buffer), (Model{7, 7, 1, 1, 1, 7}));
    buffer.reset(0);
    EXPECT_EQ(buffer.size(), 0);
    EXPECT_EQ(buffer.at(0), 0);
}

} // namespace
} // namespace tarvane
