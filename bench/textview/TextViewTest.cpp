// The prototype view driven by key, mouse and input method events, offscreen.
// TARVANE_SHOTS=folder saves a picture of the view showing a preedit text there.

#include "TextView.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCharFormat>

#include <gtest/gtest.h>

using tarvane::textview::TextView;

namespace {

// Sends a press and then a release straight to the widget. sendEvent delivers at once, so the
// key's effect is in place when this returns and the events can live on the stack.
void Key(QWidget *w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Qt's key codes for ASCII letters are those of the capitals, so "b" goes as Key_B while the
// event's text keeps the small letter.
void Type(QWidget *w, const QString &text) {
    for (QChar c : text)
        Key(w, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}

// The caret's rectangle as the input method asks for it.
QRect CaretRect(QWidget *w) {
    return w->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

QString Text(const TextView &v) {
    return v.document().store().text(0, v.document().length());
}

// The frame must be declared before the view, which is created as its child and deleted with it.
// Handling pending events and then repainting means that a test starts from a view already shown,
// sized and painted once.
struct Shown {
    QMainWindow frame;
    TextView *view = new TextView(&frame);
    explicit Shown(const QString &text) {
        frame.setCentralWidget(view);
        frame.resize(800, 600);
        view->setText(text);
        frame.show();
        view->setFocus();
        QCoreApplication::processEvents();
        view->viewport()->repaint();
    }
};

TEST(TextView, TypingSelectingDeletingAndUndoingByKeys) {
    Shown s(QStringLiteral("first line\nsecond line\n"));
    TextView *v = s.view;
    Key(v, Qt::Key_Down);
    Key(v, Qt::Key_End);
    Type(v, QStringLiteral("<b>"));
    EXPECT_EQ(Text(*v), QStringLiteral("first line\nsecond line<b>\n"));
    // The second line starts at 11 and has 11 characters, so the typed "<" lands at 22.
    EXPECT_EQ(v->document().colors().at(22), 1); // the typed tag is coloured

    // Six steps back from 25 put the caret at 19 and leave the anchor at 25.
    for (int i = 0; i < 6; ++i)
        Key(v, Qt::Key_Left, Qt::ShiftModifier);
    Type(v, QStringLiteral("X")); // in place of "ine<b>"
    EXPECT_EQ(Text(*v), QStringLiteral("first line\nsecond lX\n"));
    Key(v, Qt::Key_Backspace);
    Key(v, Qt::Key_Home);
    Key(v, Qt::Key_Delete);
    EXPECT_EQ(Text(*v), QStringLiteral("first line\necond l\n"));
    Key(v, Qt::Key_Backspace); // joins the lines
    EXPECT_EQ(Text(*v), QStringLiteral("first lineecond l\n"));

    // The edits to take back are the typed "<b>", the X, Backspace, Delete and the joining
    // Backspace. Five undos suffice only if the three typed characters form one step; taken
    // singly, "<b" would remain.
    for (int i = 0; i < 5; ++i)
        Key(v, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(*v), QStringLiteral("first line\nsecond line\n"));
    Key(v, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // redo
    EXPECT_EQ(Text(*v), QStringLiteral("first line\nsecond line<b>\n"));
    EXPECT_EQ(v->document().colors().at(22), 1);
}

TEST(TextView, PreeditIsShownAtTheCaretWithoutChangingTheText) {
    Shown s(QStringLiteral("abc"));
    TextView *v = s.view;
    Key(v, Qt::Key_End);
    const QRect before = CaretRect(v);

    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    // The cursor attribute's start, 1, places the caret after the first preedit character; its
    // non-zero length keeps the caret visible.
    QInputMethodEvent preedit(QStringLiteral("xyz"), {{QInputMethodEvent::TextFormat, 0, 3, underlined},
                                                      {QInputMethodEvent::Cursor, 1, 1, {}}});
    QApplication::sendEvent(v, &preedit);
    v->viewport()->repaint();
    const QRect during = CaretRect(v);
    if (const QString shots = qEnvironmentVariable("TARVANE_SHOTS"); !shots.isEmpty())
        v->viewport()->grab().save(shots + QStringLiteral("/textview-preedit.png"));
    EXPECT_EQ(Text(*v), QStringLiteral("abc"));
    // the caret inside the preedit text, after its "x"
    const int advance = QFontMetrics(v->font()).horizontalAdvance(QLatin1Char('x'));
    EXPECT_NEAR(during.x(), before.x() + advance, 1); // glyph positions are not whole pixels

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("XYZ"));
    QApplication::sendEvent(v, &commit);
    EXPECT_EQ(Text(*v), QStringLiteral("abcXYZ"));
    EXPECT_EQ(v->caret(), 6);
    // Three capitals are measured by the width of a small "x", so this check relies on a
    // fixed-pitch font.
    EXPECT_NEAR(CaretRect(v).x(), before.x() + 3 * advance, 1);
}

TEST(TextView, MouseDragSelects) {
    Shown s(QStringLiteral("one\ntwo\nthree\n"));
    TextView *v = s.view;
    const int row = QFontMetrics(v->font()).height();
    // Events go to the viewport, where a scroll area receives its mouse input; positions are
    // therefore relative to the viewport's corner.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, v->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, QPoint(2, row / 2), Qt::LeftButton);  // before "one"
    send(QEvent::MouseMove, QPoint(500, row * 2 + row / 2), Qt::LeftButton); // end of "three"
    send(QEvent::MouseButtonRelease, QPoint(500, row * 2 + row / 2), Qt::NoButton);
    EXPECT_EQ(v->anchor(), 0);
    // "three" covers 8 to 12, so a point far right of it gives 13, before the line's newline and
    // not after it.
    EXPECT_EQ(v->caret(), 13);
}

TEST(TextView, LongLineIsLaidOutInPiecesAndScrolledThrough) {
    QString line;
    while (line.size() < 50'000)
        line += QStringLiteral("<span>word</span> ");
    Shown s(QStringLiteral("top\n") + line + QStringLiteral("\nbottom"));
    TextView *v = s.view;
    // Each repeat adds 18 characters, so the line ends at 50,004 and needs 13 pieces, rounded up.
    const int pieces = (int(line.size()) + TextView::kPieceChars - 1) / TextView::kPieceChars;
    // The units are "top", 13 pieces and "bottom", 15 in all, so the last bar value is 14.
    EXPECT_EQ(v->verticalScrollBar()->maximum(), 2 + pieces - 1);

    Key(v, Qt::Key_End, Qt::ControlModifier);
    Key(v, Qt::Key_Up); // into the end of the long line
    v->viewport()->repaint();
    EXPECT_GT(v->caret(), 4 + line.size() - 200);
    EXPECT_FALSE(CaretRect(v).isEmpty()); // in view
    Type(v, QStringLiteral("<i>"));
    v->viewport()->repaint();
    // The terms are "top" with its newline, the long line, its newline, "bottom" and the typed
    // "<i>".
    EXPECT_EQ(v->document().length(), 4 + line.size() + 1 + 6 + 3);
    // only the pieces in view are kept
    EXPECT_LT(v->cachedLayouts(), 12);

    // Far more presses than there are pages; the surplus ones must leave the caret at 0, not at a
    // column kept from below.
    for (int i = 0; i < 200; ++i)
        Key(v, Qt::Key_PageUp);
    EXPECT_EQ(v->caret(), 0);
    EXPECT_EQ(v->verticalScrollBar()->value(), 0);
}

} // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the default has to be set
    // before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
