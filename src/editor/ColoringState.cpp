/*
 * Holds the one colouring state, made on first use, and fills it from the settings store. Until
 * LoadColoringState runs, readers get the struct's defaults.
 */
#include "editor/ColoringState.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <algorithm>

namespace tarvane {

ColoringState &Coloring() {
    static ColoringState state;
    return state;
}

// A stored 300 becomes 255 and -5 becomes 0, so TagColor and QColor get parts within range.
static int ColorComponent(int value) {
    return std::clamp(value, 0, 255);
}

void LoadColoringState() {
    ColoringState &s = Coloring();
    const SettingsStore &store = Settings();
    s.ColoredView = store.ReadSetting(setting::ViewColor);
    s.TagColorRed = ColorComponent(store.ReadSetting(setting::ViewRed));
    s.TagColorGreen = ColorComponent(store.ReadSetting(setting::ViewGreen));
    s.TagColorBlue = ColorComponent(store.ReadSetting(setting::ViewBlue));
    s.AutoUpdate = store.ReadSetting(setting::AutoUpdate);
    s.AutoOpen = store.ReadSetting(setting::AutoOpen);
}

} // namespace tarvane
