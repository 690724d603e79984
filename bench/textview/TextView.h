#pragma once
// A prototype text view on the compact store (ColoredText): only the lines in view are
// laid out, each line (or, of a very long line, each piece of kPieceChars characters) in a
// QTextLayout of its own, kept while it stays in view. The view scrolls by lines as Qt's
// plain text widget does: the scroll bar counts lines, a long line one step per piece.
//
// Enough of an editor to measure one honestly: typing (and an input method's text, its
// preedit shown in place), Backspace and Delete, Enter, the caret keys with and without
// Shift, Page Up and Down, selecting with the mouse, Select All, cut, copy and paste, undo
// and redo.

#include "ColoredText.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QGlyphRun>
#include <QTextLayout>

#include <map>
#include <tuple>
#include <memory>
#include <utility>
#include <vector>

namespace tarvane::textview {

class TextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextView(QWidget *parent = nullptr);
    ~TextView() override;

    bool load(const QString &path);
    void setText(const QString &text);
    const ColoredText &document() const { return doc_; }

    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    void setCaret(int pos, bool keepAnchor = false);
    // Replaces the selection by text, the caret after it.
    void insert(const QString &text, bool typing = false);
    void undo();
    void redo();

    int cachedLayouts() const { return int(layouts_.size()); }
    // Draws the colours as formats of each line's QTextLayout (one text item per coloured
    // run, resolved at every paint) instead of as glyph runs shaped once per line with one
    // pen per colour; for measuring the two against each other.
    void setDrawWithFormats(bool on);
    // Lines longer than this are laid out in pieces of this many characters.
    static constexpr int kPieceChars = 4096;
    // A piece ends after the last blank of the kPieceSlack characters before its end, if any.
    static constexpr int kPieceSlack = 256;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    // One laid-out unit: piece `seg` of line `line` (0 for a line of normal length).
    struct Piece {
        int line = 0;
        int seg = 0;
        auto operator<=>(const Piece &) const = default;
    };
    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        int start = 0;  // position of its first character
        int length = 0; // its characters
        int rows = 1;
        bool inView = false;
        // Unless drawn with formats: the glyphs of each run of one colour, shaped once.
        std::vector<std::pair<QGlyphRun, ColorBuffer::Index>> runs;
        bool withFormats = false;
    };

    int pieceCount(int line) const;
    void pieceRange(Piece p, int &start, int &end) const;
    int pieceStart(int lineStart, int seg) const;
    Piece pieceOf(int pos) const;
    bool next(Piece &p) const;
    bool prev(Piece &p) const;
    Laid &laid(Piece p) const;
    bool caretIn(const Laid &l, Piece p) const;
    int rowOf(const Laid &l, int pos) const;

    void changed(const LineChange &change, int lengthDelta);
    // The top of a piece in the view, kNotInView when it is not in view.
    int pieceY(Piece p) const;
    static constexpr int kNotInView = -1'000'000;
    void resetView();
    void findLongLines(int firstLine, int count);
    int barValue(Piece p) const;
    Piece fromBarValue(int value) const;
    void updateScrollBar();
    void moveTop(int rows);
    void ensureCaretVisible();
    void moveCaretRows(int rows, bool keepAnchor);
    int hitTest(const QPoint &point) const;
    // The caret's rectangle in the view, empty when it is not in view.
    QRect caretRect() const;
    void restartBlink();
    int visibleRows() const;
    int textWidth() const;
    QString selectedText() const;

    ColoredText doc_;
    int caret_ = 0, anchor_ = 0;
    qreal desiredX_ = -1; // kept while moving up and down
    Piece top_;           // the piece at the top of the view
    int topRow_ = 0;      // its first row in view
    int rowHeight_ = 1;
    bool settingBar_ = false;
    bool selecting_ = false;
    bool caretOn_ = true;
    QBasicTimer blink_;
    QString preedit_;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_;
    // Lines of more than kPieceChars characters, in order: (line, pieces).
    std::vector<std::pair<int, int>> longLines_;
    int extraPieces_ = 0; // pieces beyond one per line
    mutable std::map<Piece, Laid> layouts_;
    bool drawWithFormats_ = false;
};

} // namespace tarvane::textview
