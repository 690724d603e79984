#include "core/ColorBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tarvane {
namespace {

using Model = std::vector<ColorBuffer::Index>;

Model Contents(const ColorBuffer &buffer) {
    Model out;
    buffer.read(0, buffer.size(), out);
    return out;
}

// The model's meaning of each operation, with the same clamping as the buffer.
void ModelReplace(Model &m, int pos, int removed, int added, ColorBuffer::Index c) {
    const int size = static_cast<int>(m.size());
    pos = std::clamp(pos, 0, size);
    removed = std::clamp(removed, 0, size - pos);
    m.erase(m.begin() + pos, m.begin() + pos + removed);
    m.insert(m.begin() + pos, std::max(added, 0), c);
}

void ModelFill(Model &m, int pos, int length, ColorBuffer::Index c) {
    for (int i = std::max(pos, 0); i < pos + length && i < static_cast<int>(m.size()); ++i)
        m[i] = c;
}

void ModelWrite(Model &m, int pos, const Model &colors) {
    for (int i = 0; i < static_cast<int>(colors.size()); ++i)
        if (pos + i >= 0 && pos + i < static_cast<int>(m.size()))
            m[pos + i] = colors[i];
}

TEST(ColorBufferTest, RandomEditsMatchAPlainVector) {
    std::mt19937 random(20240611);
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
            const int last = std::clamp(pos + length, first, size);
            ASSERT_EQ(out, Model(model.begin() + first, model.begin() + last)) << "step " << step;
            break;
        }
        }
        ASSERT_EQ(buffer.size(), static_cast<int>(model.size())) << "step " << step;
        if (step % 50 == 0) {
            ASSERT_EQ(Contents(buffer), model) << "step " << step;
        }
    }
    EXPECT_EQ(Contents(buffer), model);
    for (int i = -1; i <= buffer.size(); ++i) {
        ASSERT_EQ(buffer.at(i), i >= 0 && i < buffer.size() ? model[i] : 0) << i;
    }
}

TEST(ColorBufferTest, ResetGivesOneColourAndReplacingAfterItWorks) {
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
