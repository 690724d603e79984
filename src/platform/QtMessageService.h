#pragma once
// Message boxes and input boxes shown with Qt's own dialogs. Each box is parented to the
// window that asked (MessageParent()) so that it shows above it, and stays on top when that
// window does (the find dialog); each is wide enough to show its whole title, shows its whole
// text wrapped at a readable width and is never wider than the screen.

#include "platform/MessageService.h"

#include <QMessageBox>
#include <memory>

class QFontMetrics;
class QInputDialog;
class QWidget;

namespace tarvane {

class QtMessageService : public MessageService {
public:
    MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override;
    std::optional<QString> InputBox(const QString &prompt, const QString &title,
                                    const QString &defaultText = QString()) override;

    // The box MsgBox shows, ready to exec(): title, text, icon, the button set with the
    // first button as default and Escape bound to Cancel where the set has one.
    static std::unique_ptr<QMessageBox> BuildMessageBox(const QString &text, MsgButtons buttons,
                                                        MsgIcon icon, const QString &title,
                                                        QWidget *parent);
    static std::unique_ptr<QInputDialog> BuildInputDialog(const QString &prompt,
                                                          const QString &title,
                                                          const QString &defaultText,
                                                          QWidget *parent);

    // The window a box belongs above: the active modal dialog, else the active window,
    // else the main frame (DialogParent()); may be null.
    static QWidget *MessageParent();
    // Makes box stay on top when its parent's window does.
    static void FollowStayOnTop(QWidget *box);
    // The width a box needs for its title to show whole in the title bar: the title in the
    // title bar's font and room for the frame's buttons, at most the screen's width.
    static int TitleWidth(const QString &title, const QWidget *box);
    // The text with a zero width space between the letters of every run that has no
    // place to break and is wider than width in metrics' font, so that word wrapping
    // breaks it where it must; shorter runs, blanks and line ends stay as they are.
    static QString BreakLongRuns(const QString &text, const QFontMetrics &metrics, int width);
    // The widest a line of a box's text may be before a run without a place to break is
    // broken: kLongestLineChars average letters, at most half the screen.
    static int LongestLineWidth(const QFontMetrics &metrics, const QWidget *box);
    static constexpr int kLongestLineChars = 60;

    static QMessageBox::Icon QtIcon(MsgIcon icon);
    // The buttons of a set in their order on screen (the first is the default).
    static QList<QMessageBox::StandardButton> QtButtons(MsgButtons buttons);
    // The answer for a pressed button; Cancel for one outside the sets.
    static MsgAnswer AnswerFor(QMessageBox::StandardButton button);
};

} // namespace tarvane
