// The status bar's key panels show the real state of Caps Lock, insert/overwrite and Num
// Lock (dimmed when off), the date panel follows the calendar, and the document panel shows
// the active document's caret, character set, line ends and unsaved changes.

#include "FrameFixture.h"

#include "editor/DocumentOpen.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "platform/ScriptedClock.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTest>

namespace tarvane::test {
namespace {

class StatusBar : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartFrame();
        window = NewDocument();
        box = window->txtHtml();
        box->setFocus();
        QApplication::processEvents();
    }
    // Which of "CAPS", "INS", "NUM" are drawn as on.
    QString Lit() const {
        QString lit;
        for (int i : {1, 2, 3})
            if (frame->statusPanel(i)->isEnabled())
                lit += (lit.isEmpty() ? "" : " ") + frame->statusPanel(i)->text();
        return lit;
    }

    DocumentWindow *window = nullptr;
    RichTextBox *box = nullptr;
};

TEST_F(StatusBar, KeyPanelsFollowTheKeysPressed) {
    EXPECT_EQ(Lit(), "INS"); // nothing known yet: both locks count as off
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *lit;
    } steps[] = {
        {"CapsLockOn", Qt::Key_CapsLock, Qt::NoModifier, "CAPS INS"},
        {"InsertOverwrites", Qt::Key_Insert, Qt::NoModifier, "CAPS"},
        {"NumLockOn", Qt::Key_NumLock, Qt::KeypadModifier, "CAPS NUM"},
        {"CapsLockOff", Qt::Key_CapsLock, Qt::NoModifier, "NUM"},
        {"InsertInsertsAgain", Qt::Key_Insert, Qt::NoModifier, "INS NUM"},
        {"PadMovingKeyMeansNumLockOff", Qt::Key_End, Qt::KeypadModifier, "INS"},
        {"PadDigitMeansNumLockOn", Qt::Key_5, Qt::KeypadModifier, "INS NUM"},
        {"ShiftedSmallLetterMeansCapsLockOn", Qt::Key_Q, Qt::ShiftModifier, "CAPS INS NUM"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        QString text;
        if (step.key == Qt::Key_Q)
            text = "q"; // what a shifted letter types with Caps Lock on
        else if (step.key == Qt::Key_5)
            text = "5";
        QTest::sendKeyEvent(QTest::Click, box->focusProxy(), step.key, text, step.modifiers);
        EXPECT_EQ(Lit(), step.lit);
    }
}

TEST_F(StatusBar, InsertSwitchesTheTextBoxToOverwritingAndBack) {
    box->SetText("abc");
    box->SetSelection(0, 0);
    QTest::keyClick(box->focusProxy(), Qt::Key_Insert);
    EXPECT_TRUE(box->OverwriteMode());
    QTest::keyClicks(box->focusProxy(), "xy");
    EXPECT_EQ(box->Text(), "xyc");
    QTest::keyClick(box->focusProxy(), Qt::Key_Insert);
    EXPECT_FALSE(box->OverwriteMode());
    QTest::keyClicks(box->focusProxy(), "z");
    EXPECT_EQ(box->Text(), "xyzc");
    // Shift+Insert still pastes, Ctrl+Insert still copies: neither switches.
    QTest::keyClick(box->focusProxy(), Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(box->focusProxy(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_FALSE(box->OverwriteMode());
}

TEST_F(StatusBar, InsPanelShowsTheActiveWindowsMode) {
    QTest::keyClick(box->focusProxy(), Qt::Key_Insert);
    EXPECT_EQ(Lit(), "");
    DocumentWindow *other = NewDocument();
    QApplication::processEvents();
    EXPECT_EQ(Lit(), "INS");
    ActivateDocument(window);
    QApplication::processEvents();
    EXPECT_EQ(Lit(), "");
    other->closeConfirmed();
    window->closeConfirmed();
    QApplication::processEvents();
    EXPECT_EQ(Lit(), "INS"); // no document: inserting, as a new one will
}

TEST_F(StatusBar, TheDocumentPanelShowsCaretCharacterSetLineEndsAndChanges) {
    // Between the caption and "CAPS"; the five panels keep their texts.
    EXPECT_LT(frame->statusPanel(0)->x(), frame->documentPanel()->x());
    EXPECT_LT(frame->documentPanel()->x(), frame->statusPanel(1)->x());
    EXPECT_EQ(frame->statusPanel(1)->text(), "CAPS");
    EXPECT_EQ(DocumentPanel(*frame), "Ln 1, Col 1   UTF-8   LF");

    const QString path = TempPath("cafe.html");
    const QByteArray bytes("<p>caf\xE9</p>\r\n<p>na\xEFve \x80</p>\r\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ASSERT_EQ(LoadDocument(path), window); // into the empty untitled window
    box->setFocus();
    EXPECT_EQ(DocumentPanel(*frame), "Ln 1, Col 1   Windows-1252   CR LF");

    const struct {
        const char *name;
        Qt::Key key;
        const char *panel;
    } moves[] = {
        {"Down", Qt::Key_Down, "Ln 2, Col 1"},   {"End", Qt::Key_End, "Ln 2, Col 15"},
        {"Right", Qt::Key_Right, "Ln 3, Col 1"}, {"Up", Qt::Key_Up, "Ln 2, Col 1"},
        {"Right", Qt::Key_Right, "Ln 2, Col 2"},
    };
    for (const auto &move : moves) {
        SCOPED_TRACE(move.name);
        QTest::keyClick(box->focusProxy(), move.key);
        EXPECT_EQ(DocumentPanel(*frame), QString(move.panel) + "   Windows-1252   CR LF");
    }
    // A character typed: the caret moves on and the document has unsaved changes.
    QTest::keyClicks(box->focusProxy(), "x");
    EXPECT_EQ(DocumentPanel(*frame), "Ln 2, Col 3   Windows-1252   CR LF   Modified");
    // Saved: the mark goes; the file keeps its character set and line ends.
    frame->editToolClicked("Save");
    EXPECT_EQ(DocumentPanel(*frame), "Ln 2, Col 3   Windows-1252   CR LF");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "<p>caf\xE9</p>\r\n<xp>na\xEFve \x80</p>\r\n");

    // Another window shows its own; with none open the panel goes.
    DocumentWindow *other = NewDocument();
    EXPECT_EQ(DocumentPanel(*frame), "Ln 1, Col 1   UTF-8   LF");
    other->closeConfirmed();
    EXPECT_EQ(DocumentPanel(*frame), "Ln 2, Col 3   Windows-1252   CR LF");
    window->closeConfirmed();
    EXPECT_EQ(DocumentPanel(*frame), "");
}

using StatusBarDate = FrameTest;

TEST_F(StatusBarDate, TheDatePanelMovesOnAtMidnight) {
    ScriptedClock clock;
    ScopedClockService useClock(clock);
    clock.now = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30));
    StartFrame();
    const auto shown = [](int y, int m, int d) {
        return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat);
    };
    QLabel *date = frame->statusPanel(4);
    EXPECT_EQ(date->text(), shown(2026, 12, 31));
    clock.Advance(29 * 1000);
    EXPECT_EQ(date->text(), shown(2026, 12, 31));
    clock.Advance(1000);
    EXPECT_EQ(date->text(), shown(2027, 1, 1));
    // A clock put forward (or a machine woken from sleep) shows within a minute.
    clock.now = clock.now.addDays(3);
    clock.Advance(60 * 1000);
    EXPECT_EQ(date->text(), shown(2027, 1, 4));
    frame.reset(); // before the clock goes
}

} // namespace
} // namespace tarvane::test
