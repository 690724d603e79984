#pragma once
// frmOpening: the splash shown at start-up and, loaded afresh, the About box. The logo
// covers the whole window with the version line and the web page address on it. As the
// splash it has no button, stays above every window and moves on after five seconds or at
// a click on the logo or its texts; as the About box it shows "&Ok" and ignores those clicks.

#include "platform/Clock.h"
#include "platform/FormTable.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace tarvane {

// The product's web page and the address for comments: the project's own placeholders.
inline const QString kHomePageAddress = QStringLiteral("https://tarvane-web-editor.example/");
inline const QString kContactAddress = QStringLiteral("feedback@tarvane-web-editor.example");

class OpeningWindow : public QDialog {
    Q_OBJECT
public:
    enum class Use { Splash, About };
    OpeningWindow(Use use, QWidget *parent = nullptr);
    ~OpeningWindow() override;

    // Starts the five-second timer; when it fires, or at a click on the logo or its texts
    // while it runs, the window closes and then calls moveOn.
    void startTimer(std::function<void()> moveOn);
    bool timerRunning() const;

    QLabel *logo() const;
    QLabel *label(const QString &name) const;
    QPushButton *okButton() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish();

    Form form_;
    TimerId timer_ = 0;
    std::function<void()> moveOn_;
};

// The logo picture, drawn for a window of the given size.
QPixmap LogoPicture(QSize size);

} // namespace tarvane
