#pragma once
// What is printed on a page image: where the ink lies and how many pixels are of a kind.

#include <QImage>
#include <QRect>
#include <functional>

namespace tarvane::test {

inline bool IsWhite(QRgb pixel) {
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

// The bounding box of everything not white on the image; null when it is blank.
inline QRect Ink(const QImage &image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsWhite(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

inline int CountPixels(const QImage &image, const std::function<bool(QRgb)> &which) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += which(image.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace tarvane::test
