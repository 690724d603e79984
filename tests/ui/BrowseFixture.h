#pragma once
// A frame whose browsers, programs, conversations and dialogs are the test's: browsers are
// written into the store, program starts and DDE requests are recorded and answered by
// script, and the preferences run through the scripted dialog runner.

#include "FrameFixture.h"

#include "core/SettingsStore.h"
#include "editor/ColoringState.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "platform/ScriptedDde.h"
#include "platform/ScriptedModalDialogs.h"
#include "platform/ScriptedPrograms.h"

#include <QFile>

namespace tarvane::test {

class BrowseTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        savedColoring = Coloring();
    }
    void TearDown() override {
        FrameTest::TearDown();
        Coloring() = savedColoring;
    }
    // "Browser1" ... in order; the section is made anew.
    void WriteBrowsers(const QStringList &entries) {
        ChangeSettings([&](SettingsEdit &edit) {
            edit.DeleteSection(QStringLiteral("WWWBrowsers"));
            for (int i = 0; i < entries.size(); ++i)
                edit.WriteSetting(setting::Browser(i + 1), entries.at(i));
        });
    }
    // A file with the execute permission, standing for a browser program.
    QString MakeProgram(const QString &name, const QByteArray &text = "#!/bin/sh\n") {
        const QString path = TempPath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return path;
        file.write(text);
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return path;
    }
    // A document window holding a file with this text, unchanged.
    DocumentWindow *OpenDocument(const QString &name, const QByteArray &text = "<p>old</p>") {
        const QString path = TempPath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        file.write(text);
        file.close();
        DocumentWindow *window = NewDocument();
        window->txtHtml()->SetText(QString::fromUtf8(text));
        window->document()->setCaption(path);
        window->document()->setChanged(false);
        return window;
    }
    QByteArray FileText(const QString &path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    ColoringState savedColoring;
    ScriptedPrograms programs;
    ScopedProgramStarter usePrograms{programs};
    ScriptedDde dde;
    ScopedDdeConversation useDde{dde};
    ScriptedModalDialogs modal;
    ScopedModalDialogRunner useModal{modal};
};

} // namespace tarvane::test
