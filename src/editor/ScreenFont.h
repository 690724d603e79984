#pragma once

namespace tarvane {

class RichTextBox;

// "Screen Font...": asks for a font, stores it in "Screen Font" and gives it to the box
// and the conversion box. A cancelled dialog changes nothing.
void ChooseScreenFont(RichTextBox *box);

} // namespace tarvane
