/*
 * Shows a piece of generated code in a scrolling text box with one button below it.
 * ShowCodePreview builds the dialog, fills it through setPreview and runs it modally. The children
 * are placed by hand in resizeEvent, not by a layout, so a new child needs its own geometry there.
 */
#include "authoring/CodePreview.h"

#include "core/AppInfo.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"
#include "platform/Twips.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace tarvane {

CodePreview::CodePreview(QWidget *parent)
    : QDialog(parent ? parent : MainWindow()), txtPreview_(new QPlainTextEdit(this)),
      cmdDone_(new QPushButton(QStringLiteral("&Done"), this)) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Code Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    txtPreview_->setObjectName(QStringLiteral("txtPreview"));
    txtPreview_->setReadOnly(true);
    // Long lines stay whole and are reached with the horizontal bar.
    txtPreview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPreview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPreview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = txtPreview_->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    txtPreview_->setPalette(palette);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    txtPreview_->setFont(font);
    cmdDone_->setObjectName(QStringLiteral("cmdDone"));
    // Without this, Enter would press the button, since QDialog makes its push buttons
    // auto-default.
    cmdDone_->setAutoDefault(false);
    // Esc closes the dialog through reject(), as "&Done" does.
    connect(cmdDone_, &QPushButton::clicked, this, &QDialog::reject);
    resize(TwipsSize(8085, 3945));
    CenterOnMainWindow(this);
}

// The text is set as plain text, so tags show as source instead of being rendered.
void CodePreview::setPreview(const QString &text, const QString &title) {
    setWindowTitle(AppTitle + QStringLiteral("  ") + title);
    txtPreview_->setPlainText(text);
}

void CodePreview::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // Sizes in twips as the window was designed: at least 1000 wide; a height under 1000
    // snaps to 885, where the text box has shrunk to nothing and the button stays below it.
    int width = PixelsToTwips(event->size().width());
    int height = PixelsToTwips(event->size().height());
    QSize wanted = event->size();
    if (width < 1000) {
        width = 1000;
        wanted.setWidth(TwipsToPixels(width));
    }
    if (height < 1000) {
        height = 885;
        wanted.setHeight(TwipsToPixels(height));
    }
    // The nested resize brings a second event. At 15 twips per pixel a height of 885 is 59 pixels;
    // that event snaps to 59 again, finds no difference and stops.
    if (wanted != size())
        resize(wanted);
    const int textHeight = TwipsToPixels(height - 885);
    txtPreview_->setGeometry(0, 0, wanted.width(), textHeight);
    const QSize button = cmdDone_->sizeHint();
    cmdDone_->setGeometry(wanted.width() / 2 - button.width() / 2, textHeight + TwipsToPixels(90),
                          button.width(), button.height());
}

// The dialog lives on the stack, and its child widgets go with it. The result of the run is
// dropped because a preview has nothing to confirm.
void ShowCodePreview(const QString &text, const QString &title) {
    CodePreview preview;
    preview.setPreview(text, title);
    ModalDialogs().Run(preview);
}

} // namespace tarvane
