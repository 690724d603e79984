// Work that runs events in its middle (a huge text loading in pieces) and a timer that
// closes windows meanwhile: the work finishes on a live window and the close waits for it.

#include "FrameFixture.h"

#include "editor/ColoringState.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "platform/EventGuard.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvane::test {
namespace {

class Reentrancy : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        RichTextBox::SetPieceLoading(4 * 1024, 512);
        saved = Coloring();
        Coloring().AutoUpdate = false; // no size warning for the large page
    }
    void TearDown() override {
        Coloring() = saved;
        RichTextBox::SetPieceLoading(16 * 1024 * 1024, 2 * 1024 * 1024);
        FrameTest::TearDown();
    }
    QString BigFile(qsizetype *length) {
        QByteArray text;
        while (text.size() < 64 * 1024)
            text += "<p>a line of a page that loads in pieces</p>\n";
        *length = text.size();
        const QString path = TempPath("big.html");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    ColoringState saved;
};

TEST_F(Reentrancy, AWindowClosedByATimerDuringALoadClosesOnceTheLoadIsOver) {
    StartFrame();
    qsizetype length = 0;
    const QString path = BigFile(&length);
    int fired = 0;
    bool busyWhenFired = false;
    QTimer::singleShot(0, [&] {
        ++fired;
        busyWhenFired = EditorBusy();
        if (DocumentWindow *active = ActiveDocument())
            active->subWindow()->close();
    });

    const QPointer<DocumentWindow> window = LoadDocument(path);

    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(busyWhenFired);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->txtHtml()->TextLength(), length);
    EXPECT_EQ(window->caption(), path);
    for (int i = 0; i < 20 && window; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(AnyDocumentOpen());
}

TEST_F(Reentrancy, WorkAskedWhileIdleRunsAtOnceAndWhileBusyRunsAfterInOrder) {
    QStringList order;
    RunWhenIdle([&] { order << "now"; });
    {
        const BusyScope outer;
        {
            const BusyScope inner;
            RunWhenIdle([&] { order << "first"; });
        }
        RunWhenIdle([&] { order << "second"; });
        QApplication::processEvents();
        EXPECT_EQ(order, QStringList{"now"});
    }
    QApplication::processEvents();
    EXPECT_EQ(order, (QStringList{"now", "first", "second"}));
}

} // namespace
} // namespace tarvane::test
