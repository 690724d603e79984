#pragma once
// A clipboard for tests, held in memory. Text is stored as the real clipboard stores it
// (with "\n" line ends).
//
//     ScriptedClipboard clipboard;
//     ScopedClipboardService use(clipboard);
//     clipboard.text = "pasted";
//     ... run the code under test ...
//     EXPECT_EQ(clipboard.text, "copied\n");

#include "platform/Clipboard.h"
#include "platform/ScopedService.h"

namespace tarvane {

class ScriptedClipboard : public ClipboardService {
public:
    QString Text() override { return text; }

    QString text;
    QString selectionText; // the primary selection
    int setCount = 0;      // SetText calls
    int selectionSetCount = 0;

protected:
    void PutText(const QString &t) override {
        text = t;
        ++setCount;
    }
    void PutSelectionText(const QString &t) override {
        selectionText = t;
        ++selectionSetCount;
    }
};

using ScopedClipboardService =
    ScopedService<ClipboardService, SetClipboardService, InstalledClipboardService>;

} // namespace tarvane
