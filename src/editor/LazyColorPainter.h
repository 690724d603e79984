#pragma once
// Puts the colours of a text box on screen without storing them in the document: the lines
// about to be painted get layout formats built from the colour buffer, and each formatted
// line remembers (in its block user state) the colour generation it was formatted for.
// Colour changes of a range make the lines of that range stale; changes of the whole text
// start a new generation, so no line has to be visited until it is shown.

#include "core/ColorBuffer.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <vector>

class QTextDocument;

namespace tarvane {

class BoxPalette;

class LazyColorPainter {
public:
    LazyColorPainter(QTextDocument *document, const ColorBuffer &colors,
                      const BoxPalette &palette);

    // Every line is stale.
    void invalidateAll();
    // The lines holding [first, first + length) are stale.
    void invalidateRange(int first, int length);
    // The text of [pos, pos + added) just changed: format its first and last lines now (their
    // old formats no longer fit the text), the lines between become stale.
    void textChanged(int pos, int added);
    // Formats the stale lines among `count` lines from `first`.
    void formatLines(QTextBlock first, int count);

private:
    bool isCurrent(const QTextBlock &block) const;
    void formatBlock(QTextBlock block);
    const QTextCharFormat &formatFor(ColorBuffer::Index index);

    QTextDocument *document_;
    const ColorBuffer &colors_;
    const BoxPalette &palette_;
    int generation_ = 1; // new blocks start with user state -1
    bool busy_ = false;
    std::vector<ColorBuffer::Index> scratch_;
    std::vector<QTextCharFormat> formats_;
};

} // namespace tarvane
