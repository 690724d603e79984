/*
 * Shows a randomly drawn tip in a small modal dialog. The texts live in one switch, numbered from
 * 1 to kTipCount, and both the constructor and the random draw depend on that range having no
 * gaps. The constructor builds the form, measures every tip to find the height the text box needs,
 * moves the buttons down to match and finally shows a first tip. After that, each press of the
 * Next button runs the same drawing method again.
 */
#include "app/TipsWindow.h"

#include "app/OpeningWindow.h"
#include "app/PictureKit.h"
#include "core/AppInfo.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

namespace tarvane {

namespace {

// Positions and sizes are in twips, 1/1440 of an inch. The text box has no form kind of its own in
// this table, so its row is Custom and carries a function that creates the QTextEdit. Its width
// and height here are a starting point, as the constructor may make it taller.
const FormTable kTipsForm = {
    {FormKind::Label, "picTips", {}, InTwips(315, 210, 600, 600)},
    {FormKind::Label, "Label1", "Tarvane Tips", InTwips(1155, 105, 2650, 420)},
    {FormKind::Label, "lblTips", "Tip #:", InTwips(1155, 525, 2650, 255)},
    {FormKind::Custom, "txtTips", {}, InTwips(105, 840, 3690, 1065), {}, {},
     [](QWidget *parent) { return new QTextEdit(parent); }},
    {FormKind::CommandButton, "cmdNext", "&Next Tip", InTwips(1470, 1995, 1050, 330)},
    {FormKind::CommandButton, "cmdClose", "&Close", InTwips(2625, 1995, 1050, 330)},
};

// A light bulb, the idea behind a tip.
void DrawBulb(QPainter &p) {
    p.setPen(picture::GlyphPen(1.2));
    p.setBrush(picture::Gold());
    p.drawEllipse(QPointF(12, 9.5), 6, 6);
    p.setBrush(picture::Muted());
    p.drawRoundedRect(QRectF(9, 15.5, 6, 5), 1, 1);
    picture::DrawLine(p, 9.5, 14.5, 17.5, 0.8);
    picture::DrawLine(p, 10.5, 13.5, 21.5, 1.2);
}

} // namespace

// Numbers outside the cases give an empty string. Adding a tip takes a new case and a higher
// kTipCount: with the case alone the tip would never be drawn, and with the count alone a blank
// one could be. Line breaks are "\r\n" here, and ShowRandomTip converts them for display.
QString TipText(int n) {
    const QString &title = AppTitle;
    const QString nl = QStringLiteral("\r\n");
    switch (n) {
    case 1:
        return "Visit the " + title + " Homepage for recent updates and information!" + nl +
               kHomePageAddress;
    case 2:
        return title + " suports drag and drop Text!" + nl +
               "So highlighted text can be draged from one document to another.";
    case 3:
        return "You can change the Screen Font at any time by selecting Options|Screen Font...";
    case 4:
        return "All the HTML tags that stored in " + title +
               " can be accessed quickly by clicking the right mouse button on an open window.";
    case 5:
        return "You can turn Word Wrap on and off by selecting Options|WordWrap.  This is useful "
               "for editing large files.";
    case 6:
        return "You can open an HTML or text file quickly by draging it on to the desktop from "
               "the File Explorer, Windows Desktop or Windows Explorer.";
    case 7:
        return "The Color Code selection box (Insert|Color Code...) allows you to insert the "
               "color codes used with WWW browsers into your document.";
    case 8:
        return "Some HTML tags are only understood by certain browsers, so be sure to test your "
               "WWW pages with several different browsers before you post them.";
    case 9:
        return "You can insert the current time and date into your document by selecting "
               "Insert|Time/Date.";
    case 10:
        return "You can maximize your desktop area by using the features availiable in the "
               "Window pull-down menu.";
    case 11:
        return "Clean up your desktop quickly by using the features in the Window pull-down "
               "menu.";
    case 12:
        return "You can view the help file contents at any time by selecting F1.";
    case 13:
        return "Using keyboard shortcuts is quicker than using the mouse, the ones availiable "
               "with " +
               title + " are the standard Windows shortcuts plus a few more.";
    case 14:
        return "E-mail me with any comments or suggestions." + nl + kContactAddress;
    case 15:
        return "You can have multiple documents open on the desktop at once.  This is useful for "
               "cutting and pasting from one document to another.";
    case 16:
        return "You can import a text file into your HTML documents quickly and easily by "
               "selecting Insert|Text file...";
    case 17:
        return "Learn how to use the Wizards included with this program.  They make creating "
               "tags and pages easy and error free.";
    case 18:
        return "Using the tile options in the Window Menu maximize your desktop space and allow "
               "you to view many documents at once.";
    case 19:
        return "You can preview your documents in your WWW browser by selecting Preview from the "
               "File menu.";
    case 20:
        return "Right Clicking on the File Explorer displays a menu with several options "
               "availiable for the selected file.";
    case 21:
        return "Frames make your WWW pages easier to use and navigate through. The Frame Wizard "
               "makes frame pages easy to build.";
    case 22:
        return "Javascript can make your WWW pages more interesting.  The Javascript Wizards will "
               "insert code directly into your documents.";
    case 23:
        return "Add music to your www pages by using the embed tag." + nl +
               "eg.. <EMBED SRC=\"mymusic.mid\">";
    case 24:
        return "By adding a LOWRES attribute to your image tags, you can display a smaller size "
               "image while a larger one is downloading" +
               nl + "eg.. <IMG SRC=\"myimage.gif\" LOWRES=\"small.gif\">";
    default:
        return {};
    }
}

TipsWindow::TipsWindow(QWidget *parent) : QDialog(parent, kDialogFlags) {
    setObjectName(QStringLiteral("frmTips"));
    setWindowTitle(QStringLiteral("Tarvane Tips."));
    form_.build(this, kTipsForm);
    setAutoFillBackground(true);
    QPalette grey = palette();
    // Only the Window role turns grey. The text box paints its background with the Base role,
    // which is left as it was.
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    QLabel *picture = label(QStringLiteral("picTips"));
    picture->setPixmap(picture::RenderPicture(DrawBulb, picture->height()));
    QLabel *title = label(QStringLiteral("Label1"));
    QFont big = title->font();
    big.setPointSize(18);
    big.setBold(true);
    title->setFont(big);
    QLabel *number = label(QStringLiteral("lblTips"));
    QFont bold = number->font();
    bold.setBold(true);
    number->setFont(bold);

    QTextEdit *box = tipBox();
    box->setReadOnly(true);
    // Applies to what is pasted or dropped in; the tips themselves are set as plain text, so tags
    // such as those in tips 23 and 24 appear literally.
    box->setAcceptRichText(false);
    // Breaks at word boundaries where it can, but inside a word if that word is wider than the
    // box, so a long address does not run off the side.
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    // The design's box holds four or five lines; it grows so that the longest tip shows whole.
    int extra = 0;
    {
        // An off-screen document with the box's font and usable width lays out each tip in turn,
        // which gives its height without showing it. The font and width must be those of the box,
        // or the heights would not match what the user sees.
        QTextDocument measure;
        measure.setDefaultFont(box->font());
        measure.setTextWidth(box->width() - 8); // less the frame and the margins
        int tallest = 0;
        for (int n = 1; n <= kTipCount; ++n) {
            measure.setPlainText(TipText(n));
            // Heights are fractional, so they are rounded up to keep the last line from being cut.
            tallest = std::max(tallest, int(std::ceil(measure.size().height())));
        }
        // The 8 pixels taken off the width are allowed for in the height too. If the tallest tip
        // needs 90 pixels and the box is 71 high, extra is 90 + 8 - 71 = 27. A box that is already
        // tall enough gives 0, so it never shrinks.
        extra = std::max(0, tallest + 8 - box->height());
    }
    box->resize(box->width(), box->height() + extra);
    // The buttons and the dialog's height grow by the same amount as the box, which keeps the gaps
    // below it as designed.
    for (const char *name : {"cmdNext", "cmdClose"}) {
        QPushButton *b = button(QString::fromLatin1(name));
        b->move(b->x(), b->y() + extra);
    }
    setFixedSize(TwipsSize(3870, 2355) + QSize(0, extra));

    button(QStringLiteral("cmdNext"))->setDefault(true);
    connect(button(QStringLiteral("cmdNext")), &QPushButton::clicked, this,
            &TipsWindow::ShowRandomTip);
    connect(button(QStringLiteral("cmdClose")), &QPushButton::clicked, this, &QDialog::reject);
    CenterOnMainWindow(this);
    // Must follow the form's construction, because it writes to the box and the number label. It
    // also means tip_ is already between 1 and kTipCount when the constructor returns.
    ShowRandomTip();
}

QLabel *TipsWindow::label(const QString &name) const {
    return form_.get<QLabel>(name);
}

QTextEdit *TipsWindow::tipBox() const {
    return form_.get<QTextEdit>(QStringLiteral("txtTips"));
}

QPushButton *TipsWindow::button(const QString &name) const {
    return form_.get<QPushButton>(name);
}

void TipsWindow::ShowRandomTip() {
    // The upper bound is exclusive, so bounded(1, 25) yields 1 to 24. The previous number is not
    // ruled out.
    tip_ = int(QRandomGenerator::global()->bounded(1, kTipCount + 1));
    QString text = TipText(tip_);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tipBox()->setPlainText(text);
    // setAlignment affects only the paragraphs the selection touches. Without selecting
    // everything, a tip with a line break, such as tip 2, would have just its first paragraph
    // centred.
    tipBox()->selectAll();
    tipBox()->setAlignment(Qt::AlignCenter);
    // textCursor returns a copy, so the changes take effect only when it is set back. This removes
    // the highlight left by selectAll and puts the cursor at the top of the text.
    QTextCursor cursor = tipBox()->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    tipBox()->setTextCursor(cursor);
    label(QStringLiteral("lblTips"))->setText(QStringLiteral("Tip # ") + QString::number(tip_));
}

void ShowTips() {
    // A new window is made for each call, so nothing carries over from the last time.
    TipsWindow tips(MainWindow());
    ModalDialogs().Run(tips);
}

} // namespace tarvane
