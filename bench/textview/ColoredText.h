#pragma once
// A document as the prototype text view shows it: the text (TextStore), one colour per
// character (the editor's ColorBuffer: 0 black, 1 the tag colour) and the edits that can
// be undone.
//
// Every edit recolours the tags of the lines it touched (of a very long line, only the
// stretch around the edit), and is kept as a swap of one span: the text and colours the
// span held before, and the length it has now. Undoing swaps them back and keeps what was
// there for redoing, so colours are undone with the text.

#include "TextStore.h"

#include "core/ColorBuffer.h"

#include <QString>

#include <functional>
#include <vector>

namespace tarvane::textview {

// What an edit did to the lines: lines [firstLine, firstLine + oldLines] became
// [firstLine, firstLine + newLines].
struct LineChange {
    int firstLine = 0;
    int oldLines = 0; // line breaks taken out
    int newLines = 0; // line breaks put in
};

class ColoredText {
public:
    // Reads a file as UTF-8 (anything else decoded as well as UTF-8 can be, CR LF and CR
    // made '\n') in pieces, colouring the tags of each piece as it goes in. Returns false
    // when the file cannot be read.
    bool load(const QString &path);
    // The same from text in memory (tests).
    void setText(const QString &text);

    const TextStore &store() const { return store_; }
    const ColorBuffer &colors() const { return colors_; }
    int length() const { return store_.length(); }

    // Replaces [pos, pos + removed) by text, recolours the lines touched and records the
    // edit. typing: a typed character, which joins the step before it when that was typing
    // on the same line.
    LineChange edit(int pos, int removed, const QString &text, int caretBefore, bool typing = false);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Undoes or redoes one step; caret gets where the caret was before it (undo) or the
    // end of the changed span (redo).
    LineChange undo(int &caret);
    LineChange redo(int &caret);

    // Characters more than this far from an edit in a long line are not recoloured.
    static constexpr int kRecolorReach = 4096;

private:
    struct Swap {
        int at = 0;
        QString text;                             // what the span held
        std::vector<ColorBuffer::Index> colors;   // its colours
        int length = 0;                           // what the span holds now
        int caret = 0;
        bool typing = false;
    };

    // The span an edit of [pos, pos + removed) recolours, in the text before it.
    void recolorSpan(int pos, int removed, int &first, int &last) const;
    void colorTags(int first, int length);
    LineChange replaceSpan(int at, int length, const QString &text,
                           const std::vector<ColorBuffer::Index> *colors);
    LineChange swap(std::vector<Swap> &from, std::vector<Swap> &to, int &caret);

    TextStore store_;
    ColorBuffer colors_;
    std::vector<Swap> undo_, redo_;
};

} // namespace tarvane::textview
