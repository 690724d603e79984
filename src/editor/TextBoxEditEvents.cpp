// The text box's font, wrapping, files and events.
#include "editor/TextBoxEdit.h"

#include "editor/PartBreaks.h"
#include "editor/TextBoxEditPrivate.h"

#include <QDragLeaveEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace tarvane {

namespace {

// Lines formatted beyond the last visible one, so that short scrolls find them ready.
constexpr int LinesBelowView = 20;

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The character a key press types (13 for Enter), or 0 for keys that type none.
int TypedCharacter(const QKeyEvent *event) {
    if (IsEnter(event->key()))
        return 13;
    const QString text = event->text();
    if (text.isEmpty() || text.at(0) == QChar(0x7f)) // Delete types nothing
        return 0;
    return text.at(0).unicode();
}

} // namespace

// ---- font ----

QString TextBoxEdit::SelFontName() const {
    return font().family();
}

void TextBoxEdit::SetSelFontName(const QString &name) {
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

double TextBoxEdit::SelFontSize() const {
    const double size = font().pointSizeF();
    return size > 0 ? size : QFontInfo(font()).pointSizeF();
}

void TextBoxEdit::SetSelFontSize(double points) {
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

bool TextBoxEdit::SelBold() const {
    return font().bold();
}

void TextBoxEdit::SetSelBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

bool TextBoxEdit::SelItalic() const {
    return font().italic();
}

void TextBoxEdit::SetSelItalic(bool italic) {
    QFont f = font();
    f.setItalic(italic);
    setFont(f);
}

RtfFont TextBoxEdit::BoxFont() const {
    RtfFont rtf;
    rtf.name = SelFontName();
    rtf.pointSize = SelFontSize();
    rtf.bold = SelBold();
    rtf.italic = SelItalic();
    return rtf;
}

// ---- wrapping ----

int TextBoxEdit::RightMargin() const {
    return d->rightMargin;
}

void TextBoxEdit::SetRightMargin(int margin) {
    d->rightMargin = std::max(margin, 0);
    setLineWrapMode(d->rightMargin == 0 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// ---- events ----

void TextBoxEdit::keyPressEvent(QKeyEvent *event) {
    KeyDownArgs down{event->key(), event->modifiers(), false};
    emit KeyDown(down);
    if (down.handled) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Insert &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Insert switches between inserting and overwriting (Shift and Ctrl with it are
        // Paste and Copy).
        setOverwriteMode(!overwriteMode());
        event->accept();
        emit InsertModeChanged();
        return;
    }
    const int typed = TypedCharacter(event);
    int ascii = typed;
    if (typed != 0) {
        KeyPressArgs press{typed, false};
        emit KeyPress(press);
        if (press.handled || press.ascii == 0) {
            event->accept();
            return;
        }
        ascii = press.ascii;
    }
    const bool enter = ascii == 13;
    if (d->typeAtPartBreak(event, enter)) {
        event->accept();
        return;
    }
    if (ascii == typed && !(enter && event->modifiers() & Qt::ShiftModifier)) {
        d->passKeyOn(event);
        return;
    }
    // A changed character, or Shift+Enter, which would otherwise put a line separator in
    // the text instead of an ordinary line break.
    const Qt::Key key = enter ? Qt::Key_Return : static_cast<Qt::Key>(event->key());
    QKeyEvent replaced(QEvent::KeyPress, key, event->modifiers() & ~Qt::ShiftModifier,
                       enter ? QStringLiteral("\r") : QString(QChar(ascii)));
    d->passKeyOn(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TextBoxEdit::Private::passKeyOn(QKeyEvent *event) {
    QTextDocument *doc = q->document();
    const LineMarks marks(doc, q->textCursor().selectionStart());
    firstChange = INT_MAX;
    q->QPlainTextEdit::keyPressEvent(event);
    if (firstChange != INT_MAX)
        marks.restore(doc, firstChange);
}

bool TextBoxEdit::Private::typeAtPartBreak(const QKeyEvent *event, bool enter) {
    QTextDocument *doc = q->document();
    if (q->isReadOnly() || !HasPartBreaks(doc))
        return false;
    QTextCursor cursor = q->textCursor();
    const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    const bool alone = plain && !cursor.hasSelection();
    if (enter) {
        // Qt's own would make the new line another part of the line.
        if (!ContinuesLine(doc->findBlock(cursor.selectionStart())))
            return false;
        InsertTypedText(cursor, QStringLiteral("\n"));
    } else if (event->key() == Qt::Key_Backspace && alone && cursor.atBlockStart() &&
               ContinuesLine(cursor.block()) && cursor.block().previous().length() > 1) {
        // The character before the break goes, as it would were the line shown whole.
        cursor.setPosition(cursor.position() - 1);
        cursor.deletePreviousChar();
        cursor.setPosition(cursor.position() + 1); // the caret stays at the start of the part
    } else if (event->key() == Qt::Key_Delete && alone && cursor.atBlockEnd() &&
               ContinuesLine(cursor.block().next()) && cursor.block().next().length() > 1) {
        cursor.setPosition(cursor.position() + 1);
        cursor.deleteChar();
    } else {
        return false;
    }
    q->setTextCursor(cursor);
    q->ensureCursorVisible();
    return true;
}

void TextBoxEdit::mousePressEvent(QMouseEvent *event) {
    emit MouseDown(event->button(), event->position().toPoint());
    d->leftButtonDown = event->button() == Qt::LeftButton;
    QPlainTextEdit::mousePressEvent(event);
}

void TextBoxEdit::mouseReleaseEvent(QMouseEvent *event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && d->leftButtonDown) {
        d->leftButtonDown = false;
        emit Click();
    }
}

void TextBoxEdit::mouseMoveEvent(QMouseEvent *event) {
    emit MouseMove(event->buttons(), event->position().toPoint());
    QPlainTextEdit::mouseMoveEvent(event);
}

void TextBoxEdit::dragEnterEvent(QDragEnterEvent *event) {
    QPlainTextEdit::dragEnterEvent(event);
    if (isSignalConnected(QMetaMethod::fromSignal(&TextBoxEdit::DragOver)))
        emit DragOver(event);
}

void TextBoxEdit::dragMoveEvent(QDragMoveEvent *event) {
    QPlainTextEdit::dragMoveEvent(event);
    emit DragOver(event);
}

void TextBoxEdit::dropEvent(QDropEvent *event) {
    // Whoever listens to DragDrop takes over the drop entirely.
    if (isSignalConnected(QMetaMethod::fromSignal(&TextBoxEdit::DragDrop))) {
        emit DragDrop(event);
        return;
    }
    if (event->dropAction() == Qt::MoveAction && !isReadOnly() &&
        d->isOwnSelection(event->mimeData())) {
        // The selection dragged within the box: moved here, text and colours.
        QDragLeaveEvent leave; // ends Qt's own drag state (the drop mark, the scrolling)
        QPlainTextEdit::dragLeaveEvent(&leave);
        d->moveSelectionTo(cursorForPosition(event->position().toPoint()).position());
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    // Text from elsewhere, or a copy: Qt's drop pastes it through insertFromMimeData within
    // an edit block of its own, and the colours follow the text only once that block ends.
    d->dropping = true;
    d->dropped = {-1, 0};
    QPlainTextEdit::dropEvent(event);
    d->dropping = false;
    if (d->dropped.first >= 0)
        emit Pasted(d->dropped.first, d->dropped.length);
}

void TextBoxEdit::resizeEvent(QResizeEvent *event) {
    QPlainTextEdit::resizeEvent(event);
}

void TextBoxEdit::paintEvent(QPaintEvent *event) {
    // Colour the lines about to be painted (and a few below) before Qt paints them.
    const QTextBlock first = firstVisibleBlock();
    const QPointF offset = contentOffset();
    const qreal bottom = viewport()->height();
    int count = 0;
    for (QTextBlock block = first; block.isValid(); block = block.next(), ++count)
        if (blockBoundingGeometry(block).translated(offset).top() > bottom)
            break;
    d->painter.formatLines(first, count + LinesBelowView);
    d->keepShapingOf(first, count);
    QPlainTextEdit::paintEvent(event);
    if (HasPartBreaks(document()))
        paintPartBreakMarks(first, count);
}

void TextBoxEdit::paintPartBreakMarks(QTextBlock block, int count) {
    // A grey hooked arrow after each part that the next one continues: the line goes on
    // there, though no line break is in the text.
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    QColor grey = palette().color(QPalette::Text);
    grey.setAlpha(120); // plainly there, and plainly not text
    painter.setPen(QPen(grey, 1.2));
    const qreal w = fontMetrics().horizontalAdvance(QLatin1Char('x'));
    const QPointF offset = contentOffset();
    for (; block.isValid() && count >= 0; block = block.next(), --count) {
        const QTextLayout *layout = block.layout();
        if (!ContinuesLine(block.next()) || !layout || layout->lineCount() == 0)
            continue;
        const QTextLine line = layout->lineAt(layout->lineCount() - 1);
        const QPointF at = blockBoundingGeometry(block).translated(offset).topLeft() +
                           QPointF(line.x() + line.naturalTextWidth() + 2, line.y());
        const qreal h = line.height();
        QPainterPath hook(at + QPointF(0.8 * w, 0.25 * h));
        hook.lineTo(at + QPointF(0.8 * w, 0.6 * h));
        hook.lineTo(at + QPointF(0.1 * w, 0.6 * h));
        hook.moveTo(at + QPointF(0.35 * w, 0.45 * h));
        hook.lineTo(at + QPointF(0.1 * w, 0.6 * h));
        hook.lineTo(at + QPointF(0.35 * w, 0.75 * h));
        painter.drawPath(hook);
    }
}

} // namespace tarvane
