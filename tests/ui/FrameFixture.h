#pragma once
// A main frame with its own settings file and scripted prompts and dialogs.

#include "app/MainFrame.h"
#include "core/SettingsStore.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tarvane::test {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { SetSettingsFile(dir.filePath(QStringLiteral("settings.ini"))); }
    void TearDown() override {
        if (frame) {
            messages.defaultAnswer = MsgAnswer::No;
            frame->close();
            frame.reset();
        }
    }
    // Writes settings before the frame loads, then makes and shows the frame.
    MainFrame &StartFrame() {
        frame = std::make_unique<MainFrame>();
        frame->showWithPlacement();
        QApplication::setActiveWindow(frame.get());
        QApplication::processEvents();
        return *frame;
    }
    QString TempPath(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedMessages messages;
    ScopedMessageService useMessages{messages};
    ScriptedDialogs dialogs;
    ScopedCommonDialog useDialogs{dialogs};
    std::unique_ptr<MainFrame> frame;
};

// The document panel's text once the events at hand are done; "" while it is hidden.
inline QString DocumentPanel(MainFrame &frame) {
    QApplication::processEvents();
    return frame.documentPanel()->isVisible() ? frame.documentPanel()->text() : QString();
}

} // namespace tarvane::test
