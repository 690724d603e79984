#include "editor/ColoringState.h"

#include "core/SettingsStore.h"

#include <algorithm>

namespace tarvane {

ColoringState &Coloring() {
    static ColoringState state;
    return state;
}

static int ReadColorComponent(const QString &key, int defaultValue) {
    return std::clamp(ReadInt(QStringLiteral("Colors"), key, defaultValue), 0, 255);
}

void LoadColoringState() {
    ColoringState &s = Coloring();
    s.ColoredView = ReadBool(QStringLiteral("View"), QStringLiteral("Color"), false);
    s.TagColorRed = ReadColorComponent(QStringLiteral("ViewRed"), 0);
    s.TagColorGreen = ReadColorComponent(QStringLiteral("ViewGreen"), 64);
    s.TagColorBlue = ReadColorComponent(QStringLiteral("ViewBlue"), 128);
    s.AutoUpdate = ReadBool(QStringLiteral("View"), QStringLiteral("AutoUpdate"), true);
    s.AutoOpen = ReadBool(QStringLiteral("View"), QStringLiteral("AutoOpen"), true);
}

} // namespace tarvane
