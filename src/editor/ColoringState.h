#pragma once
// The colouring state shared by every document window: copied from the settings store at
// start-up and changed by the View menu and the preferences.

namespace tarvane {

struct ColoringState {
    bool ColoredView = false;
    bool AutoUpdate = true;
    bool AutoOpen = true;
    int TagColorRed = 0;
    int TagColorGreen = 64;
    int TagColorBlue = 128;
};

ColoringState &Coloring();
// Reads "View"/"Color", "AutoUpdate", "AutoOpen" and "Colors"/"ViewRed", "ViewGreen",
// "ViewBlue" into Coloring().
void LoadColoringState();

} // namespace tarvane
