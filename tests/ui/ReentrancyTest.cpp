// Work that runs events in its middle (a huge text loading in pieces) and a timer that
// closes a window or the frame meanwhile: the work finishes on a live window and the close
// waits for it, neither taking effect at once nor being lost.

#include "FrameFixture.h"

#include "editor/ColoringState.h"
#include "editor/Document.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "platform/EventGuard.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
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
    // Loads path while a zero timer looks in between its pieces. Once the box holds half
    // the text the timer asks for a close; on every later look while the load still runs
    // it notes whether stillThere() holds.
    struct MidLoadClose {
        int requests = 0;
        qsizetype loadedWhenAsked = -1; // what the box held when the close was asked
        bool busyWhenAsked = false;
        bool closedAtOnce = false; // what the close request answered
        int looksAfterAsking = 0;  // looks between the request and the end of the load
        bool goneBeforeTheLoadEnded = false;
    };
    QPointer<DocumentWindow> LoadClosingMidway(const QString &path, qsizetype length,
                                               const std::function<bool()> &askClose,
                                               const std::function<bool()> &stillThere,
                                               MidLoadClose *seen) {
        bool loading = true;
        QTimer look;
        look.setInterval(0);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (!loading)
                return;
            if (seen->requests > 0) {
                ++seen->looksAfterAsking;
                if (!stillThere() && !seen->goneBeforeTheLoadEnded) {
                    seen->goneBeforeTheLoadEnded = true;
                    ADD_FAILURE() << "closed in the middle of the load, " << seen->looksAfterAsking
                                  << " looks after the request";
                }
                return;
            }
            DocumentWindow *active = ActiveDocument();
            if (!active || active->txtHtml()->TextLength() < length / 2)
                return;
            ++seen->requests;
            seen->loadedWhenAsked = active->txtHtml()->TextLength();
            seen->busyWhenAsked = EditorBusy();
            seen->closedAtOnce = askClose();
            // Said now: a load going on in a window that has gone may not live to the end.
            if (seen->closedAtOnce || !stillThere()) {
                seen->goneBeforeTheLoadEnded = !stillThere();
                ADD_FAILURE() << "the close took effect at once, with " << seen->loadedWhenAsked
                              << " of " << length << " characters loaded";
            }
        });
        look.start();
        const QPointer<DocumentWindow> window = LoadDocument(path);
        loading = false;
        return window;
    }
    ColoringState saved;
};

TEST_F(Reentrancy, AWindowClosedByATimerDuringALoadClosesOnceTheLoadIsOver) {
    StartFrame();
    qsizetype length = 0;
    const QString path = BigFile(&length);
    QPointer<QMdiSubWindow> sub;
    bool loadOver = false;
    bool destroyedWhileLoading = false;
    MidLoadClose seen;
    const QPointer<DocumentWindow> window = LoadClosingMidway(
        path, length,
        [&] {
            sub = ActiveDocument()->subWindow();
            QObject::connect(sub, &QObject::destroyed, [&] { destroyedWhileLoading = !loadOver; });
            return sub->close();
        },
        [&] { return sub && sub->isVisible() && AnyDocumentOpen(); }, &seen);
    loadOver = true;

    // The close was asked once, in the middle of the load: the box held part of the text.
    EXPECT_EQ(seen.requests, 1);
    EXPECT_TRUE(seen.busyWhenAsked);
    EXPECT_GT(seen.loadedWhenAsked, 0);
    EXPECT_LT(seen.loadedWhenAsked, length);
    // It was put off: the window stayed through every piece that followed.
    EXPECT_FALSE(seen.closedAtOnce);
    EXPECT_GT(seen.looksAfterAsking, 0);
    EXPECT_FALSE(seen.goneBeforeTheLoadEnded);
    EXPECT_FALSE(destroyedWhileLoading);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->txtHtml()->TextLength(), length);
    EXPECT_EQ(window->document()->caption(), path);
    // And it closes once the load is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(AnyDocumentOpen());
}

TEST_F(Reentrancy, TheFrameClosedByATimerDuringALoadClosesOnceTheLoadIsOver) {
    StartFrame();
    qsizetype length = 0;
    const QString path = BigFile(&length);
    bool loadOver = false;
    int closedSignals = 0;
    bool closedWhileLoading = false;
    QObject::connect(frame.get(), &MainFrame::closed, [&] {
        ++closedSignals;
        closedWhileLoading = !loadOver;
    });
    MidLoadClose seen;
    const QPointer<DocumentWindow> window = LoadClosingMidway(
        path, length, [&] { return frame->close(); },
        [&] { return frame->isVisible() && AnyDocumentOpen(); }, &seen);
    loadOver = true;

    EXPECT_EQ(seen.requests, 1);
    EXPECT_TRUE(seen.busyWhenAsked);
    EXPECT_GT(seen.loadedWhenAsked, 0);
    EXPECT_LT(seen.loadedWhenAsked, length);
    // The frame and its window stayed through every piece that followed the request.
    EXPECT_FALSE(seen.closedAtOnce);
    EXPECT_GT(seen.looksAfterAsking, 0);
    EXPECT_FALSE(seen.goneBeforeTheLoadEnded);
    EXPECT_EQ(closedSignals, 0);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->txtHtml()->TextLength(), length);
    // Both close once the load is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }));
    EXPECT_EQ(closedSignals, 1);
    EXPECT_FALSE(closedWhileLoading);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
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
