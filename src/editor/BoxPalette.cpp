/*
 * Maps colours to indexes and back over a table that starts with black and only grows, so an index
 * once handed out keeps its colour.
 */
#include "editor/BoxPalette.h"

namespace tarvane {

BoxPalette::BoxPalette() : colors_{RtfColor{}} {}

QColor BoxPalette::color(ColorBuffer::Index index) const {
    const RtfColor c = rtfColor(index);
    return QColor(c.r, c.g, c.b);
}

RtfColor BoxPalette::rtfColor(ColorBuffer::Index index) const {
    // An index past the table gives the default colour instead of reading out of range.
    return index < colors_.size() ? colors_[index] : RtfColor{};
}

ColorBuffer::Index BoxPalette::indexOf(const QColor &color) {
    // Opacity is dropped: colours that differ in alpha alone share an index.
    const QColor rgb = color.toRgb();
    return indexOf(RtfColor{static_cast<std::uint8_t>(rgb.red()),
                            static_cast<std::uint8_t>(rgb.green()),
                            static_cast<std::uint8_t>(rgb.blue())});
}

ColorBuffer::Index BoxPalette::indexOf(const RtfColor &color) {
    for (std::size_t i = 0; i < colors_.size(); ++i)
        if (colors_[i] == color)
            return static_cast<ColorBuffer::Index>(i);
    if (colors_.size() < MaxColors) {
        colors_.push_back(color);
        return static_cast<ColorBuffer::Index>(colors_.size() - 1);
    }
    return nearest(color);
}

ColorBuffer::Index BoxPalette::nearest(const RtfColor &color) const {
    auto distance = [&](const RtfColor &c) {
        const int dr = c.r - color.r, dg = c.g - color.g, db = c.b - color.b;
        return dr * dr + dg * dg + db * db;
    };
    std::size_t best = 0;
    // Distances are squared: for red 100, black is 10000 away and red 180 is 6400, so red 180
    // wins. A tie keeps the lower index.
    for (std::size_t i = 1; i < colors_.size(); ++i)
        if (distance(colors_[i]) < distance(colors_[best]))
            best = i;
    return static_cast<ColorBuffer::Index>(best);
}

} // namespace tarvane
