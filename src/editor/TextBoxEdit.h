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
#include <QTextBlock>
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

    static void SetPieceLoading(qsizetype threshold, qsizetype piece);

    QString Text() const;
    QString PlainText() const;
    void SetText(QString text);
    using PieceIn = std::function<void(QStringView piece, int at)>;
    void SetTextInPieces(qsizetype longestLine, const std::function<QString()> &nextPiece,
                         const PieceIn &pieceIn = {});
    QString TextRTF() const;
    void SetTextRTF(const QString &rtf);

    int SelStart() const;
    void SetSelStart(int pos);
    int SelLength() const;
    void SetSelLength(int length);
    void SetSelection(int first, int length);
    QString SelText() const;
    void SetSelText(const QString &text);
    QString ClipboardText() const;
    void WrapText(const QString &before, const QString &after);
    QString SelRTF() const;
    void SetSelRTF(const QString &rtf);
    QColor SelColor() const;
    void SetSelColor(const QColor &color);
    void ColorRanges(const std::vector<TextRange> &ranges, const QColor &color);

    QString SelFontName() const;
    void SetSelFontName(const QString &name);
    double SelFontSize() const;
    void SetSelFontSize(double points);
    bool SelBold() const;
    void SetSelBold(bool bold);
    bool SelItalic() const;
    void SetSelItalic(bool italic);

    int RightMargin() const;
    void SetRightMargin(int margin);

    int GetLineFromChar(int pos) const;
    bool Locked() const;
    void SetLocked(bool locked);
    void SetFocus();

    int TextLength() const;
    QColor ColorAt(int pos) const;
    static constexpr bool PartBreaksKept = true;
    StyledText Styled(int first, int length, bool partBreaksKept = false) const;
    void ForEachLine(int first, int length,
                     const std::function<void(QStringView line, int at)> &visit) const;
    RtfFont BoxFont() const;

signals:
    void Change();
    void SelChange();
    void InsertModeChanged();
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
    // Marks the end of each part of a long line shown in parts (editor/PartBreaks.h) among
    // the count lines from block on.
    void paintPartBreakMarks(QTextBlock block, int count);
    struct Private;
    // The inner state, made once the box shows the text it keeps colours for.
    static Private *showing(TextBoxEdit *box, QTextDocument *text);
    std::unique_ptr<Private> d;
};

} // namespace tarvane
