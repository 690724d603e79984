#pragma once
// The colours a text box uses: index 0 is black, up to 255 others follow in the order they
// were first used. When the table is full a new colour takes the nearest existing one.

#include "core/ColorBuffer.h"
#include "core/Rtf.h"

#include <QColor>
#include <vector>

namespace tarvane {

class BoxPalette {
public:
    static constexpr int MaxColors = 256;

    BoxPalette();

    int size() const { return static_cast<int>(colors_.size()); }
    QColor color(ColorBuffer::Index index) const;
    RtfColor rtfColor(ColorBuffer::Index index) const;
    // The index of color, adding it when there is room, else the nearest entry.
    ColorBuffer::Index indexOf(const QColor &color);
    ColorBuffer::Index indexOf(const RtfColor &color);

private:
    ColorBuffer::Index nearest(const RtfColor &color) const;

    std::vector<RtfColor> colors_;
};

} // namespace tarvane
