/*
 * Puts one TextBoxEdit inside a plain widget, filling it edge to edge, and hands calls on to it or
 * to its document; text, colours and selection are kept there, not here. Signals run the other
 * way: the constructor ties those of the inner widget to the box's own, except the two drag
 * signals, which wait for a first listener. Apart from the pointer to the inner widget, the only
 * state here is whether that has happened.
 */
#include "editor/RichTextBox.h"

#include "editor/TextBoxEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tarvane {

RichTextBox::RichTextBox(QWidget *parent) : RichTextBox(nullptr, parent) {}

// With a null text the inner widget keeps the document it was created with. As a child of the box
// it is deleted by QWidget's destructor, so nothing here deletes it.
RichTextBox::RichTextBox(QTextDocument *text, QWidget *parent)
    : QWidget(parent), edit_(new TextBoxEdit(text, this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    setFocusProxy(edit_);
    setFocusPolicy(edit_->focusPolicy());
    forwardSignals();
}

RichTextBox::~RichTextBox() = default;

// Each signal is connected straight to the box's signal of the same name. The key arguments travel
// by reference, so what a listener writes into them is seen by the inner widget once its emit
// returns.
void RichTextBox::forwardSignals() {
    connect(edit_, &TextBoxEdit::Change, this, &RichTextBox::Change);
    connect(edit_, &TextBoxEdit::SelChange, this, &RichTextBox::SelChange);
    connect(edit_, &TextBoxEdit::InsertModeChanged, this, &RichTextBox::InsertModeChanged);
    connect(edit_, &TextBoxEdit::Pasted, this, &RichTextBox::Pasted);
    connect(edit_, &TextBoxEdit::Click, this, &RichTextBox::Click);
    connect(edit_, &TextBoxEdit::KeyDown, this, &RichTextBox::KeyDown);
    connect(edit_, &TextBoxEdit::KeyPress, this, &RichTextBox::KeyPress);
    connect(edit_, &TextBoxEdit::MouseDown, this, &RichTextBox::MouseDown);
    connect(edit_, &TextBoxEdit::MouseMove, this, &RichTextBox::MouseMove);
}

void RichTextBox::connectNotify(const QMetaMethod &signal) {
    // Whoever listens to the drag signals takes drops over from the box: they are passed on
    // only once someone listens.
    if (dropsForwarded_ || (signal != QMetaMethod::fromSignal(&RichTextBox::DragOver) &&
                            signal != QMetaMethod::fromSignal(&RichTextBox::DragDrop)))
        return;
    // Never reset: one listener to either signal forwards both for the rest of the box's life,
    // even after it disconnects.
    dropsForwarded_ = true;
    connect(edit_, &TextBoxEdit::DragOver, this, &RichTextBox::DragOver);
    connect(edit_, &TextBoxEdit::DragDrop, this, &RichTextBox::DragDrop);
}

// ---- passed on to the widget ----

void RichTextBox::SetPieceLoading(qsizetype threshold, qsizetype piece) {
    TextBoxEdit::SetPieceLoading(threshold, piece);
}

// Indexes into this string are not box positions: "a", a line break and "b" give four characters
// here, but TextLength() is 3.
QString RichTextBox::Text() const {
    return edit_->Text();
}

QString RichTextBox::PlainText() const {
    return edit_->PlainText();
}
// Loading switches the document's undo off and on again, which empties its history, so the change
// cannot be undone.
void RichTextBox::SetText(QString text) {
    edit_->SetText(std::move(text));
}
void RichTextBox::SetTextInPieces(qsizetype longestLine, const std::function<QString()> &nextPiece,
                                  const PieceIn &pieceIn) {
    edit_->SetTextInPieces(longestLine, nextPiece, pieceIn);
}
QString RichTextBox::TextRTF() const {
    return edit_->TextRTF();
}
void RichTextBox::SetTextRTF(const QString &rtf) {
    edit_->SetTextRTF(rtf);
}

int RichTextBox::SelStart() const {
    return edit_->SelStart();
}
void RichTextBox::SetSelStart(int pos) {
    edit_->SetSelStart(pos);
}
int RichTextBox::SelLength() const {
    return edit_->SelLength();
}
void RichTextBox::SetSelLength(int length) {
    edit_->SetSelLength(length);
}
// Both ends are clamped separately: in a text of 10 positions, (8, 5) selects 8 to 10, and (-2, 5)
// selects 0 to 3.
void RichTextBox::SetSelection(int first, int length) {
    edit_->SetSelection(first, length);
}
QString RichTextBox::SelText() const {
    return edit_->SelText();
}
void RichTextBox::SetSelText(const QString &text) {
    edit_->SetSelText(text);
}
QString RichTextBox::ClipboardText() const {
    return edit_->ClipboardText();
}
void RichTextBox::WrapText(const QString &before, const QString &after) {
    edit_->WrapText(before, after);
}
QString RichTextBox::SelRTF() const {
    return edit_->SelRTF();
}
void RichTextBox::SetSelRTF(const QString &rtf) {
    edit_->SetSelRTF(rtf);
}
QColor RichTextBox::SelColor() const {
    return edit_->SelColor();
}
// With nothing selected no character changes: the colour waits at the caret for the next insertion
// and is dropped if the caret moves away first.
void RichTextBox::SetSelColor(const QColor &color) {
    edit_->SetSelColor(color);
}
void RichTextBox::ColorRanges(const std::vector<TextRange> &ranges, const QColor &color) {
    edit_->ColorRanges(ranges, color);
}

QString RichTextBox::SelFontName() const {
    return edit_->SelFontName();
}
void RichTextBox::SetSelFontName(const QString &name) {
    edit_->SetSelFontName(name);
}
double RichTextBox::SelFontSize() const {
    return edit_->SelFontSize();
}
void RichTextBox::SetSelFontSize(double points) {
    edit_->SetSelFontSize(points);
}
bool RichTextBox::SelBold() const {
    return edit_->SelBold();
}
void RichTextBox::SetSelBold(bool bold) {
    edit_->SetSelBold(bold);
}
bool RichTextBox::SelItalic() const {
    return edit_->SelItalic();
}
void RichTextBox::SetSelItalic(bool italic) {
    edit_->SetSelItalic(italic);
}

int RichTextBox::RightMargin() const {
    return edit_->RightMargin();
}
void RichTextBox::SetRightMargin(int margin) {
    edit_->SetRightMargin(margin);
}

// Counts the document's blocks, so a line wrapped over three rows is still one; a position past
// the end gives the last line.
int RichTextBox::GetLineFromChar(int pos) const {
    return edit_->GetLineFromChar(pos);
}
bool RichTextBox::Locked() const {
    return edit_->Locked();
}
void RichTextBox::SetLocked(bool locked) {
    edit_->SetLocked(locked);
}
void RichTextBox::SetFocus() {
    edit_->SetFocus();
}

int RichTextBox::TextLength() const {
    return edit_->TextLength();
}
QColor RichTextBox::ColorAt(int pos) const {
    return edit_->ColorAt(pos);
}
StyledText RichTextBox::Styled(int first, int length) const {
    return edit_->Styled(first, length);
}

StyledText RichTextBox::StyledAsShown(int first, int length) const {
    return edit_->Styled(first, length, TextBoxEdit::PartBreaksKept);
}
// The view passed to visit is valid only during that call. For "ab", a break and "cd", (0, 3)
// visits "ab" alone, because a line starting right at the end of a non-empty range is left out;
// (0, 4) also visits "c" at 3.
void RichTextBox::ForEachLine(int first, int length,
                              const std::function<void(QStringView line, int at)> &visit) const {
    edit_->ForEachLine(first, length, visit);
}
RtfFont RichTextBox::BoxFont() const {
    return edit_->BoxFont();
}

// ---- what callers need of the widget ----

QTextDocument *RichTextBox::TextDocument() const {
    return edit_->document();
}
int RichTextBox::CaretPosition() const {
    return edit_->textCursor().position();
}

QRect RichTextBox::CaretRect(int pos) const {
    // A cursor of its own measures the place, so the user's caret and selection stay as they are.
    // The clamp matters because QTextCursor refuses a position out of range and would stay at 0.
    QTextCursor at(edit_->document());
    at.setPosition(std::clamp(pos, 0, TextLength()));
    return edit_->cursorRect(at);
}

void RichTextBox::ScrollToCaret() {
    edit_->ensureCursorVisible();
}
QWidget *RichTextBox::ViewArea() const {
    return edit_->viewport();
}
bool RichTextBox::OverwriteMode() const {
    return edit_->overwriteMode();
}
bool RichTextBox::WrapsAtEdge() const {
    return edit_->lineWrapMode() == QPlainTextEdit::WidgetWidth;
}

// Colours are kept outside the document, so colouring alone adds no step to undo.
void RichTextBox::Undo() {
    edit_->undo();
}
void RichTextBox::Redo() {
    edit_->redo();
}
bool RichTextBox::CanUndo() const {
    return edit_->document()->isUndoAvailable();
}
void RichTextBox::ClearUndo() {
    edit_->document()->clearUndoRedoStacks();
}
// sendEvent delivers at once and straight to the inner widget, so the box needs no focus and both
// events have been handled on return.
void RichTextBox::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(edit_, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(edit_, &release);
}

void RichTextBox::PreventContextMenu() {
    edit_->setContextMenuPolicy(Qt::PreventContextMenu);
}

void RichTextBox::Copy() {
    edit_->copy();
}
// Arrives in the inner widget's insertFromMimeData, which changes nothing when the box is locked
// or the clipboard holds no text.
void RichTextBox::Paste() {
    edit_->paste();
}

} // namespace tarvane
