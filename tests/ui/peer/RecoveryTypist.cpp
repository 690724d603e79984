// A child editor for the recovery test: opens the file named first (or a new untitled
// document when it is "-"), types the second argument at the end of its text, waits for
// the snapshot written after the pause, says "kept" on its output and then waits to be
// killed. Its recovery folder is the usual one ($XDG_STATE_HOME).

#include "app/MainFrame.h"
#include "core/SettingsStore.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/Recovery.h"
#include "editor/RichTextBox.h"
#include "platform/ScriptedClock.h"
#include "platform/ScriptedMessages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <unistd.h>

using namespace tarvane;

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QTemporaryDir settings;
    SetSettingsFile(settings.filePath(QStringLiteral("settings.ini")));
    ScriptedMessages messages;
    messages.defaultAnswer = MsgAnswer::No;
    ScopedMessageService useMessages(messages);
    ScriptedClock clock;
    ScopedClockService useClock(clock);

    MainFrame frame;
    frame.showWithPlacement();
    const QString path = QString::fromLocal8Bit(argv[1]);
    DocumentWindow *window = path == QStringLiteral("-") ? NewDocument() : LoadDocument(path);
    if (!window)
        return 3;
    StartRecovery();
    RecoveryKeeper *keeper = ActiveRecoveryKeeper();
    if (!keeper || !keeper->isOn())
        return 4;
    QWidget *box = window->txtHtml()->focusProxy();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    const QString typed = QString::fromUtf8(argv[2]);
    for (const QChar c : typed) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    clock.Advance(kRecoveryPauseMs + kRecoverySliceGapMs);
    keeper->waitForWrites();
    std::fputs("kept\n", stdout);
    std::fflush(stdout);
    for (;;)
        pause(); // until SIGKILL
}
