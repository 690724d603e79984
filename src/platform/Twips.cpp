/*
 * Converts between twips and pixels, rounding to the nearest whole number. The forms without a dpi
 * ask ScreenDpi anew on each call, and the point, size and rectangle helpers build on them.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace tarvane {

double ScreenDpi() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int TwipsToPixels(int twips, double dpi) {
    return qRound(twips * dpi / kTwipsPerInch);
}

int PixelsToTwips(int pixels, double dpi) {
    return qRound(pixels * kTwipsPerInch / dpi);
}

int TwipsToPixels(int twips) {
    return TwipsToPixels(twips, ScreenDpi());
}

int PixelsToTwips(int pixels) {
    return PixelsToTwips(pixels, ScreenDpi());
}

QPoint TwipsPoint(int left, int top) {
    return {TwipsToPixels(left), TwipsToPixels(top)};
}

QSize TwipsSize(int width, int height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

// Position and size are rounded apart: at 96 dpi left 5 and width 5 both give 0, though 10 twips
// give 1 pixel.
QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

} // namespace tarvane
