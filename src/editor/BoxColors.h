#pragma once
// Colouring a run of a text box from styled text.

namespace tarvane {

class RichTextBox;
struct StyledText;

// Gives the characters from `first` on the colours of `styled`, a batch of runs of one
// colour at a time.
void ApplyStyledColors(RichTextBox *box, int first, const StyledText &styled);

} // namespace tarvane
