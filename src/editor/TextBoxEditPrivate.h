#pragma once
// The inner state of a TextBoxEdit, shared by its source files.

#include "editor/BoxPalette.h"
#include "editor/LazyColorPainter.h"
#include "editor/TextBoxEdit.h"

#include <QTextBlock>

class QKeyEvent;
class QMimeData;
#include <climits>
#include <functional>
#include <vector>

namespace tarvane {

struct TextBoxEdit::Private {
    explicit Private(TextBoxEdit *box);

    // Keeps the colours in step with a change of the text.
    void onContentsChange(int pos, int removed, int added);
    // The colour that text inserted at pos (replacing `removed` characters) takes.
    ColorBuffer::Index insertionColor(int pos, int removed) const;
    bool hasPendingColor() const;
    void onCursorMoved();

    // Replaces the whole content without undo history; colours from styled.
    void load(StyledText &&styled);
    // The indices of this box for the colours of styled.
    std::vector<ColorBuffer::Index> mapColors(const StyledText &styled);
    void setColors(int first, const std::vector<ColorBuffer::Index> &colors);
    void fillColor(int first, int length, ColorBuffer::Index color);
    // The raw document text of [first, first + length).
    QString rawText(int first, int length) const;
    // The same as the file holds it: without the part breaks (editor/PartBreaks.h).
    QString fileText(int first, int length) const;
    int clampPos(int pos) const;

    // The mark the box puts beside the text of its selection when it gives it out (a drag,
    // a copy): this box, the selection and the state of the text, so that a drop can tell
    // its own selection coming back from anything else.
    QByteArray selectionMark() const;
    const quint64 serial = ++boxesMade; // tells the boxes of this run apart
    static inline quint64 boxesMade = 0;
    bool isOwnSelection(const QMimeData *data) const;
    // Moves the selection to target (a position of the text as it is), text and colours, as
    // one undo step; the caret goes after the moved text, which is reported as Pasted.
    void moveSelectionTo(int target);
    // A drop through Qt's own handler is running: insertFromMimeData keeps the range it
    // pasted here, and Pasted is sent once the drop's edit block is over and the colours
    // follow the text again.
    bool dropping = false;
    TextRange dropped{-1, 0};

    TextBoxEdit *q;
    ColorBuffer colors;
    BoxPalette palette;
    LazyColorPainter painter;
    bool loading = false;
    bool ownColors = false; // the change keeps the colours itself
    // Texts longer than chunkedLoadSize are loaded in pieces of loadChunk characters.
    static inline qsizetype chunkedLoadSize = 16 * 1024 * 1024;
    static inline qsizetype loadChunk = 2 * 1024 * 1024;
    // Puts the pieces after one another (whole lines each), the event loop running between.
    void loadInPieces(const std::function<QString()> &nextPiece, const PieceIn &pieceIn);
    // Runs put, which fills the document, as a load: no undo step, no colour bookkeeping.
    void fillDocument(const std::function<void()> &put);
    // After a load: fresh colours painted, Change signalled.
    void finishLoad();
    // Lines longer than this make the box wrap anywhere rather than at word boundaries.
    static constexpr qsizetype kLongLine = 20000;
    static qsizetype LongestLine(const QString &text);
    void chooseWrapMode(qsizetype longestLine);
    // Qt shapes a line's text again for every paint and for every caret position it looks
    // up, and a coloured line is shaped in many pieces. The lines in view keep their
    // shaping until they leave the view; then it is dropped, so memory stays that of a view.
    void keepShapingOf(QTextBlock first, int count);
    std::vector<int> shapedBlocks; // numbers of the lines that keep their shaping
    int pendingColor = -1;         // set by SetSelColor with nothing selected
    int pendingPos = -1;           // caret position it was set at
    int lastAnchor = -1;
    int lastPosition = -1;
    bool leftButtonDown = false;
    // Enter, Backspace and Delete beside a part break (editor/PartBreaks.h), done here as
    // they would be were the line shown whole; false: the key is not one of those.
    bool typeAtPartBreak(const QKeyEvent *event, bool enter);
    // Passes a key on to Qt's own handling; the lines it edits keep their marks.
    void passKeyOn(QKeyEvent *event);
    int firstChange = INT_MAX; // where the first change since this was last set began
    int rightMargin = 0;
};

} // namespace tarvane
