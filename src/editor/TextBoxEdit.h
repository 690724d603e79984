#pragma once
// The widget inside a RichTextBox, which does all that the box does. Only the box's own
// files see it: everyone else goes through RichTextBox, so that this widget could be
// replaced without touching them. See RichTextBox.h for what the functions mean.

#include "core/ColorBuffer.h"
#include "core/Rtf.h"
#include "editor/RichTextBox.h"
#include "editor/StandIns.h"

#include <QColor>
#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <vector>

namespace tarvane {

class TextBoxEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBoxEdit(QWidget *parent = nullptr);
    // A box showing text that someone else owns (a Document's); it needs the layout of a
    // plain text document and must outlive the box.
    TextBoxEdit(QTextDocument *text, QWidget *parent);
    ~TextBoxEdit() override;

    // Texts longer than threshold characters go into a box in pieces of about piece
    // characters (whole lines), the event loop running in between. 16 M and 2 M unless set.
    static void SetPieceLoading(qsizetype threshold, qsizetype piece);

    QString Text() const;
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
    // The colouring of [first, first + length).
    StyledText Styled(int first, int length) const;
    // The lines of [first, first + length) in order, each without its line break and with
    // the position it starts at, read where they lie (no copy of the whole range is made).
    // The document's own characters: U+2028, U+2029, U+FDD0 and U+FDD1 come as stand-ins.
    void ForEachLine(int first, int length,
                     const std::function<void(QStringView line, int at)> &visit) const;
    RtfFont BoxFont() const;

signals:
    void Change();
    void SelChange();
    // The Insert key switched between inserting and overwriting (overwriteMode()).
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
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Private;
    // The inner state, made once the box shows the text it keeps colours for.
    static Private *showing(TextBoxEdit *box, QTextDocument *text);
    std::unique_ptr<Private> d;
};

} // namespace tarvane
