#pragma once
// Window geometry given in twips: 1440 twips to the inch of the primary screen's logical
// resolution (15 twips to the pixel at 96 dpi).

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvane {

inline constexpr int kTwipsPerInch = 1440;

// Logical dots per inch of the primary screen; 96 when there is no screen.
double ScreenDpi();

int TwipsToPixels(int twips, double dpi);
int PixelsToTwips(int pixels, double dpi);
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

QPoint TwipsPoint(int left, int top);
QSize TwipsSize(int width, int height);
QRect TwipsRect(int left, int top, int width, int height);

} // namespace tarvane
