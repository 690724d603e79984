/*
 * Builds one dialog that serves as the timed splash or as the About box. The constructor places
 * the controls from a form table, paints the logo to the size the form gave it, and then adjusts
 * the button for the chosen use. As the splash, startTimer arms the timer, and either its firing
 * or a click caught by eventFilter leads to finish. That hides the window, schedules its deletion
 * and runs the stored callback.
 */
#include "app/OpeningWindow.h"

#include "app/PictureKit.h"
#include "core/AppInfo.h"
#include "platform/CommonHelpers.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace tarvane {

namespace {

// Positions are in twips. The logo nearly fills the 7545 by 4740 window, and the button lies
// inside its area.
const FormTable kOpeningForm = {
    {FormKind::Picture, "imgLogo", {}, InTwips(0, 0, 7530, 4725)},
    {FormKind::Label, "Label1", "Tarvane Web Editor:  Version 0.8 Beta.",
     InTwips(210, 1890, 4530, 225), "imgLogo"},
    {FormKind::Label, "Label4", kHomePageAddress, InTwips(210, 2310, 4530, 225), "imgLogo"},
    {FormKind::CommandButton, "cmdYes", "&Ok", InTwips(6090, 3360, 1380, 330)},
};

} // namespace

// Sizes follow the height or width, so the layout scales with the window. The gradient must cover
// the whole pixmap, since a new QPixmap has undefined content.
QPixmap LogoPicture(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, QColor(22, 52, 110));
    sky.setColorAt(1, QColor(8, 22, 54));
    p.fillRect(r, sky);
    // The toolbar pictures' page with its tag, large, on the right.
    const double unit = size.height() / 24.0;
    // The page is 20 grid units wide and shrunk to 0.55. At a height of 240, unit is 10, so the
    // page is 110 pixels wide and its right edge stops 9 pixels short of the picture's edge.
    p.save();
    p.translate(r.width() - 13 * unit, 3 * unit);
    p.scale(unit * 0.55, unit * 0.55);
    picture::DrawPage(p, QRectF(2, 2, 20, 26), 5, 0);
    picture::DrawFittedText(p, QStringLiteral("</>"), QRectF(4.5, 10, 15, 9), picture::Accent(),
                            picture::Face::Mono);
    p.restore();
    // The name across the top, and a gold rule under it.
    picture::DrawFittedText(p, QStringLiteral("Tarvane"),
                            QRectF(r.width() * 0.03, r.height() * 0.08, r.width() * 0.55,
                                   r.height() * 0.2),
                            Qt::white, picture::Face::Serif, true, Qt::AlignLeft | Qt::AlignVCenter);
    picture::DrawFittedText(p, QStringLiteral("Web Editor"),
                            QRectF(r.width() * 0.03, r.height() * 0.29, r.width() * 0.4,
                                   r.height() * 0.08),
                            picture::Soft(), picture::Face::Sans, false,
                            Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(r.width() * 0.03, r.height() * 0.375, r.width() * 0.55, unit * 0.12),
               picture::Gold());
    return pixmap;
}

OpeningWindow::OpeningWindow(Use use, QWidget *parent)
    : QDialog(parent, use == Use::Splash
                          ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint
                          : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmOpening"));
    setWindowTitle(use == Use::Splash ? QStringLiteral("Welcome") : QStringLiteral("About"));
    setFixedSize(TwipsSize(7545, 4740));
    // Must precede the lookups below, which find the controls by name, and the logo drawing, which
    // needs the control's final size.
    form_.build(this, kOpeningForm);
    QLabel *picture = logo();
    picture->setPixmap(LogoPicture(picture->size()));
    for (const char *name : {"Label1", "Label4"}) {
        QLabel *text = label(QString::fromLatin1(name));
        text->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        text->setTextFormat(Qt::PlainText);
        // Measured after the style and text format are set, so that a desktop font wider than the
        // table allows for does not cut the text off.
        text->setMinimumWidth(text->sizeHint().width());
    }
    // The two texts lie over the logo and receive clicks themselves, so they are watched as well.
    for (QWidget *clickable : {static_cast<QWidget *>(picture),
                               static_cast<QWidget *>(label(QStringLiteral("Label1"))),
                               static_cast<QWidget *>(label(QStringLiteral("Label4")))})
        clickable->installEventFilter(this);
    QPushButton *ok = okButton();
    if (use == Use::Splash) {
        ok->hide();
    } else {
        // Moves the button from 3360 down to 4200 twips; with its height of 330 it ends at 4530,
        // still inside the window. Raising it keeps it above the logo.
        ok->move(ok->x(), TwipsToPixels(4200));
        ok->raise();
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    CenterOnMainWindow(this);
}

// The timer's callback captures this window, so a pending timer is stopped here. The stored
// callback is not run in that case.
OpeningWindow::~OpeningWindow() {
    if (timer_)
        Clock().StopTimer(timer_);
}

QLabel *OpeningWindow::logo() const {
    return form_.get<QLabel>(QStringLiteral("imgLogo"));
}

QLabel *OpeningWindow::label(const QString &name) const {
    return form_.get<QLabel>(name);
}

QPushButton *OpeningWindow::okButton() const {
    return form_.get<QPushButton>(QStringLiteral("cmdYes"));
}

void OpeningWindow::startTimer(std::function<void()> moveOn) {
    moveOn_ = std::move(moveOn);
    timer_ = Clock().StartTimer(5000, this, [this] { finish(); });
}

bool OpeningWindow::timerRunning() const {
    return timer_ && Clock().IsTimerRunning(timer_);
}

// In the About box, and before startTimer, the timer id is 0 and clicks take their normal course.
// A click that ends the splash is consumed.
bool OpeningWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease && timerRunning()) {
        finish();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Stops the timer, closes the window and moves on, once.
void OpeningWindow::finish() {
    if (timer_ && Clock().IsTimerRunning(timer_))
        Clock().StopTimer(timer_);
    timer_ = 0;
    // The callback is moved to a local and the member cleared, so a second call finds nothing to
    // run, and the function stays valid whatever happens to the window.
    std::function<void()> moveOn = std::move(moveOn_);
    moveOn_ = nullptr;
    hide();
    // Deletion waits for the event loop, because this can run inside an event of a child control.
    // A window whose timer is started must therefore be allocated with new.
    deleteLater();
    if (moveOn)
        moveOn();
}

} // namespace tarvane
