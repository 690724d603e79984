#pragma once
// The clipboard. Text put on it has "\n" line ends, as everywhere on Linux: the text box's
// "\r\n" line breaks and its paragraph and line separators (U+2029, U+2028) become "\n".
// A selection is also offered as the X11 primary selection (middle-click paste) through
// SetSelectionText, where the window system has one.

#include <QString>

namespace tarvane {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // The clipboard's text; empty when it holds none.
    virtual QString Text() = 0;
    void SetText(const QString &text) { PutText(ClipboardLineEnds(text)); }
    void SetSelectionText(const QString &text) { PutSelectionText(ClipboardLineEnds(text)); }

    // text with every "\r\n", U+2029 and U+2028 turned into "\n"; lone "\r" and "\n" stay.
    static QString ClipboardLineEnds(const QString &text);

protected:
    virtual void PutText(const QString &text) = 0;
    virtual void PutSelectionText(const QString &text) = 0;
};

// The system clipboard through QClipboard.
class QtClipboardService : public ClipboardService {
public:
    QString Text() override;
    // Whether the window system has a primary selection (X11 does; offscreen does not).
    static bool HasSelection();

protected:
    void PutText(const QString &text) override;
    void PutSelectionText(const QString &text) override;
};

ClipboardService &Clipboard();
// Replaces the service (not owned); nullptr restores the Qt one.
void SetClipboardService(ClipboardService *service);
// The service set with SetClipboardService, or nullptr while the Qt one is in use.
ClipboardService *InstalledClipboardService();

} // namespace tarvane
