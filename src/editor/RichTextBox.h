#pragma once
// The text box of every document window and of the hidden conversion box: plain text with
// one colour per character, read and written as plain text or as rich text (see core/Rtf.h).
//
// Positions count from 0 and a line break counts as one position. Text() and SelText() give
// line breaks as NewLine (CR LF); assigned text may use CR LF, LF or CR.
//
// Colours belong to the box, not to the text: typed text takes the colour at the insertion
// point (or the one set by SetSelColor with nothing selected) and keeps it until someone
// colours it again. They live in a ColorBuffer beside the document and are painted only on
// the lines being laid out, so a 10 MB document opens and types as fast as a plain one.
//
// The box is the one way to its widget: what callers need of it is a function here, so
// that the widget inside could be replaced without touching them. The widget inside is the
// box's focus proxy, which takes the keys.

#include "core/ColorBuffer.h"
#include "core/Rtf.h"
#include "editor/StandIns.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QTextDocument;

namespace tarvane {

class TextBoxEdit;

// Arguments of the key events; setting `handled` (KeyDown) or `ascii` to 0 (KeyPress)
// keeps the key from the box.
struct KeyDownArgs {
    int key = 0; // Qt::Key
    Qt::KeyboardModifiers modifiers;
    bool handled = false;
};
struct KeyPressArgs {
    int ascii = 0; // the character typed; 13 for Enter
    bool handled = false;
};

// A run of positions [first, first + length).
struct TextRange {
    int first = 0;
    int length = 0;
};

class RichTextBox : public QWidget {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);
    // A box showing text that someone else owns (a Document's); it needs the layout of a
    // plain text document and must outlive the box.
    RichTextBox(QTextDocument *text, QWidget *parent);
    ~RichTextBox() override;

    // Texts longer than threshold characters go into a box in pieces of about piece
    // characters (whole lines), the event loop running in between. 16 M and 2 M unless set.
    static void SetPieceLoading(qsizetype threshold, qsizetype piece);

    QString Text() const;
    // The whole text with '\n' for every line break: one copy of the document changed where
    // it lies, the cheapest way to all of the text.
    QString PlainText() const;
    // Given with std::move, the text is let go of as soon as the box holds it.
    void SetText(QString text);
    // The whole text from pieces (whole lines, but a very long line may be cut anywhere)
    // taken until one is empty, put in with the event loop running between them; no piece
    // is held after it is in. longestLine: the most characters between two line breaks,
    // which chooses the wrap mode first.
    // pieceIn, when given, hears of each piece once it is in and its characters have colours
    // (black), with the piece's text and position, so it may colour it there and then.
    using PieceIn = std::function<void(QStringView piece, int at)>;
    void SetTextInPieces(qsizetype longestLine, const std::function<QString()> &nextPiece,
                         const PieceIn &pieceIn = {});
    QString TextRTF() const;
    void SetTextRTF(const QString &rtf);

    int SelStart() const;
    void SetSelStart(int pos); // collapses the selection
    int SelLength() const;
    void SetSelLength(int length);            // from SelStart
    void SetSelection(int first, int length); // caret at first + length
    QString SelText() const;
    void SetSelText(const QString &text); // caret after it, nothing selected
    // The selection as the clipboard takes it, from every way of copying: with the
    // clipboard's line ends ('\n', see platform/Clipboard.h), every other character as it is.
    QString ClipboardText() const;
    // Puts `before` in front of the whole text and `after` behind it as one undo step. The
    // old text is not touched, so its colours stay whatever its length; the new text is black.
    void WrapText(const QString &before, const QString &after);
    QString SelRTF() const;
    void SetSelRTF(const QString &rtf);
    QColor SelColor() const; // colour of the selection's first character, or of the caret
    void SetSelColor(const QColor &color);
    // Colours every range at once (as many SetSelColor calls would, without moving the
    // selection); the cheap way to colour all tags of a large document.
    void ColorRanges(const std::vector<TextRange> &ranges, const QColor &color);

    QString SelFontName() const;
    void SetSelFontName(const QString &name);
    double SelFontSize() const;
    void SetSelFontSize(double points);
    bool SelBold() const;
    void SetSelBold(bool bold);
    bool SelItalic() const;
    void SetSelItalic(bool italic);

    // 0: wrap at the box's right edge; any larger value: no wrapping.
    int RightMargin() const;
    void SetRightMargin(int margin);

    int GetLineFromChar(int pos) const; // line number from 0
    bool Locked() const;
    void SetLocked(bool locked);
    void SetFocus();

    // The plain text length in positions (line breaks count one).
    int TextLength() const;
    // Colour of the character at pos (black past the end).
    QColor ColorAt(int pos) const;
    // The colouring of [first, first + length), its text as the file holds it: a very long
    // line shown in parts (editor/PartBreaks.h) is one line here.
    StyledText Styled(int first, int length) const;
    // The same with each part break as a line break, so that positions are the box's.
    StyledText StyledAsShown(int first, int length) const;
    // The lines of [first, first + length) in order, each without its line break and with
    // the position it starts at, read where they lie (no copy of the whole range is made).
    // The document's own characters: U+2028, U+2029, U+FDD0 and U+FDD1 come as stand-ins.
    void ForEachLine(int first, int length,
                     const std::function<void(QStringView line, int at)> &visit) const;
    RtfFont BoxFont() const;

    // The text shown, for code that walks its lines or edits it with a cursor of its own.
    QTextDocument *TextDocument() const;
    // Where the caret is (the moving end of the selection).
    int CaretPosition() const;
    // The caret's rectangle at pos, in the coordinates of the view area.
    QRect CaretRect(int pos) const;
    // Scrolls the caret into view.
    void ScrollToCaret();
    // The area the text is drawn in, which takes the mouse and drops.
    QWidget *ViewArea() const;
    // Whether typing replaces the character after the caret (the Insert key switches).
    bool OverwriteMode() const;
    // Whether long lines wrap at the box's edge.
    bool WrapsAtEdge() const;

    void Undo();
    void Redo();
    bool CanUndo() const;
    // Forgets every step that could be undone or redone.
    void ClearUndo();
    // Presses and releases a key in the box, as the keyboard would (KeyDown and KeyPress
    // hear of it first).
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text);
    // A right click opens no menu of the box's own, and the request goes no further.
    void PreventContextMenu();
    // The box's own copy of the selection to the clipboard, and paste from it.
    void Copy();
    void Paste();

signals:
    void Change();
    void SelChange();
    // The Insert key switched between inserting and overwriting (OverwriteMode()).
    void InsertModeChanged();
    // Text came in from the clipboard, the primary selection or a drop (the box's own
    // paste, whichever key or button asked for it) and now stands at [first, first + length).
    void Pasted(int first, int length);
    void Click();
    void KeyDown(tarvane::KeyDownArgs &args);
    void KeyPress(tarvane::KeyPressArgs &args);
    void MouseDown(Qt::MouseButton button, const QPoint &pos);
    void MouseMove(Qt::MouseButtons buttons, const QPoint &pos);
    void DragOver(QDragMoveEvent *event);
    void DragDrop(QDropEvent *event);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    void forwardSignals();

    TextBoxEdit *edit_;
    bool dropsForwarded_ = false;
};

} // namespace tarvane
