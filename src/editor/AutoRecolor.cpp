#include "editor/AutoRecolor.h"

#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/RichTextBox.h"

#include <QKeySequence>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace tarvane {

namespace {

bool Matches(const KeyDownArgs &args, QKeySequence::StandardKey which) {
    const QKeyCombination pressed(args.modifiers, static_cast<Qt::Key>(args.key));
    for (const QKeySequence &binding : QKeySequence::keyBindings(which))
        if (binding.count() == 1 && binding[0] == pressed)
            return true;
    return false;
}

// The lines an undo or redo changed, gathered from the document's change reports.
struct ChangedSpan {
    int first = -1;
    int last = -1;
    void add(int pos, int removed, int added) {
        if (first < 0) {
            first = pos;
            last = pos + added;
            return;
        }
        if (pos <= last)
            last = std::max(last + added - removed, pos);
        first = std::min(first, pos);
        last = std::max(last, pos + added);
    }
};

class AutoRecolor : public QObject {
public:
    explicit AutoRecolor(DocumentWindow *window)
        : QObject(window), window_(window), box_(window->txtHtml()),
          marks_(window->document()->coloring) {
        connect(box_, &RichTextBox::KeyDown, this, &AutoRecolor::onKeyDown);
        connect(box_, &RichTextBox::KeyPress, this, &AutoRecolor::onKeyPress);
        connect(box_, &RichTextBox::SelChange, this, &AutoRecolor::onSelChange);
        connect(box_, &RichTextBox::Click, this, &AutoRecolor::onClick);
        connect(box_, &RichTextBox::MouseDown, this, &AutoRecolor::onMouseDown);
        connect(box_, &RichTextBox::Pasted, this, &AutoRecolor::onPasted);
    }

private:
    // The coloured view and auto update are on and the line under the caret was edited.
    bool lineNeedsColor() const {
        const ColoringState &s = Coloring();
        return s.ColoredView && s.AutoUpdate && marks_.LineEdited;
    }

    void lineDone() {
        marks_.LineEdited = false;
        marks_.TextChanged = false;
    }

    int caret() const { return box_->CaretPosition(); }

    void onKeyDown(KeyDownArgs &args) {
        if (args.handled)
            return;
        if (Matches(args, QKeySequence::Undo) || Matches(args, QKeySequence::Redo)) {
            args.handled = true;
            UndoWithRecolor(window_, Matches(args, QKeySequence::Redo));
            return;
        }
        if (args.key != Qt::Key_Up && args.key != Qt::Key_Down)
            return;
        if (lineNeedsColor())
            RecolorLines(box_, caret(), 0); // before the caret moves
        lineDone();
    }

    void onKeyPress(KeyPressArgs &args) {
        if (args.handled || args.ascii == 0)
            return;
        if (args.ascii != 13) {
            box_->SetSelColor(Qt::black);
            marks_.LineEdited = true;
            return;
        }
        if (box_->SelLength() == 0 && lineNeedsColor()) {
            // The part of the line before the caret is the line being left.
            const int lineStart = box_->TextDocument()->findBlock(box_->CaretPosition()).position();
            RecolorRange(box_, lineStart, caret() - lineStart);
            box_->SetSelColor(Qt::black); // the line break, too, is no part of a tag
        }
        lineDone();
    }

    void onSelChange() {
        if (marks_.TextChanged)
            marks_.LineEdited = true;
    }

    // A paste in coloured view colours what it brought at once, as Edit > Paste does; the
    // colours are no undo step of their own, so one undo takes back the whole paste.
    void onPasted(int first, int length) {
        if (Coloring().ColoredView)
            RecolorRange(box_, first, length);
    }

    void onMouseDown(Qt::MouseButton button, const QPoint &) {
        marks_.ClickPosition = button == Qt::RightButton ? -1 : caret();
    }

    void onClick() {
        if (marks_.SkipNextClick) {
            marks_.SkipNextClick = box_->TextLength() == 0;
            return;
        }
        if (marks_.ClickPosition >= 0 && lineNeedsColor())
            RecolorLines(box_, marks_.ClickPosition, 0); // the caret stays where it went
        lineDone();
    }

    DocumentWindow *window_;
    RichTextBox *box_;
    ColoringMarks &marks_;
};

} // namespace

void AttachAutoRecolor(DocumentWindow *window) {
    if (window)
        new AutoRecolor(window);
}

void UndoWithRecolor(DocumentWindow *window, bool redo) {
    if (!window)
        return;
    RichTextBox *box = window->txtHtml();
    ChangedSpan span;
    const QMetaObject::Connection watch = QObject::connect(
        box->TextDocument(), &QTextDocument::contentsChange,
        [&span](int pos, int removed, int added) { span.add(pos, removed, added); });
    if (redo)
        box->Redo();
    else
        box->Undo();
    QObject::disconnect(watch);
    if (span.first >= 0 && Coloring().ColoredView)
        RecolorLines(box, span.first, span.last - span.first);
    window->document()->coloring.LineEdited = false;
    window->document()->coloring.TextChanged = false;
}

} // namespace tarvane
