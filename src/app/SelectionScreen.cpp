/*
 * Builds the welcome dialog from a form table, runs it and carries out what the user picked. The
 * constructor creates the controls first, since every later step fetches them from the form by
 * name, then widens the dialog if its title would not fit. The dialog itself only reports a choice
 * and, on Ok, stores whether it should appear again. RunSelectionScreen reads that choice and
 * opens the document or project once the dialog is gone.
 */
#include "app/SelectionScreen.h"

#include "app/PictureKit.h"
#include "core/SettingsStore.h"
#include "editor/DocumentOpen.h"
#include "editor/Documents.h"
#include "editor/EditorFrame.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"
#include "platform/QtMessageService.h"
#include "platform/Twips.h"
#include "project/ProjectManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace tarvane {

namespace {

// Positions and sizes are in twips, 1/1440 of an inch, so a 480 by 480 picture box is a third of
// an inch square. The names are the keys that the constructor and the accessors look up; renaming
// a row means changing them too. The radio buttons share one frame, and Qt makes radio buttons
// with the same parent exclusive.
const FormTable kSelectionForm = {
    {FormKind::Frame, "fraChoice", {}, InTwips(105, 0, 4065, 2625)},
    {FormKind::Label, "picNew", {}, InTwips(420, 300, 480, 480), "fraChoice"},
    {FormKind::OptionButton, "optNew", "Start a new document.", InTwips(1155, 420, 2800, 285),
     "fraChoice"},
    {FormKind::Label, "picOpen", {}, InTwips(420, 1035, 480, 480), "fraChoice"},
    {FormKind::OptionButton, "optOpen", "Open existing document.", InTwips(1155, 1155, 2800, 285),
     "fraChoice"},
    {FormKind::Label, "picProject", {}, InTwips(420, 1665, 480, 480), "fraChoice"},
    {FormKind::OptionButton, "optProject", "Open an existing project.",
     InTwips(1155, 1785, 2800, 285), "fraChoice"},
    {FormKind::CheckBox, "chkDisable", "Don't show this screen again.",
     InTwips(210, 2205, 3700, 285), "fraChoice"},
    {FormKind::CommandButton, "cmdHelp", "&Help", InTwips(105, 2730, 1020, 330)},
    {FormKind::CommandButton, "cmdOk", "&Ok", InTwips(2100, 2730, 1020, 330)},
    {FormKind::CommandButton, "cmdCancel", "&Cancel", InTwips(3150, 2730, 1020, 330)},
};

void DrawNewPage(QPainter &p) {
    picture::DrawPage(p, QRectF(5, 2.5, 14, 19), 4.5, 0);
    picture::DrawStar(p, QPointF(17, 17), 4.5);
}

void DrawOpenPage(QPainter &p) {
    picture::DrawFolder(p, QRectF(2.5, 7, 19, 13));
    picture::DrawPage(p, QRectF(8, 2.5, 10, 12), 3, 3);
}

void DrawProject(QPainter &p) {
    picture::DrawFolder(p, QRectF(2.5, 5, 19, 15));
    picture::DrawPage(p, QRectF(5.5, 9, 7, 9), 2, 2);
    picture::DrawPage(p, QRectF(12, 9, 7, 9), 2, 2);
}

} // namespace

SelectionScreen::SelectionScreen(QWidget *parent) : QDialog(parent, kDialogFlags) {
    setObjectName(QStringLiteral("frmNew"));
    setWindowTitle(QStringLiteral("Welcome to Tarvane Web Editor"));
    setFixedSize(TwipsSize(4275, 3105));
    form_.build(this, kSelectionForm);
    const struct {
        const char *name;
        picture::Drawer draw;
    } pictures[] = {{"picNew", DrawNewPage}, {"picOpen", DrawOpenPage}, {"picProject", DrawProject}};
    for (const auto &p : pictures) {
        QLabel *label = form_.get<QLabel>(QString::fromLatin1(p.name));
        // The picture is rendered at the label's own height, so the form must be built before this
        // loop runs.
        label->setPixmap(picture::RenderPicture(p.draw, label->height()));
    }
    // Wide enough for its title to show whole in the title bar (window managers often draw
    // it bold): the frame grows and the Ok and Cancel buttons keep to the right edge.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    // How much wider the title becomes in bold. It is clamped to zero below, so a bold face that
    // is no wider cannot reduce the space asked for.
    const int boldExtra = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) -
                          QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                              .horizontalAdvance(windowTitle());
    // For example, a title needing 330 pixels plus 20 for bold in a dialog 285 wide gives an extra
    // of 65. A title that already fits gives 0 and leaves the layout alone.
    const int extra = std::max(
        0, QtMessageService::TitleWidth(windowTitle(), this) + std::max(boldExtra, 0) - width());
    if (extra > 0) {
        QWidget *frame = form_.get<QWidget>(QStringLiteral("fraChoice"));
        frame->resize(frame->width() + extra, frame->height());
        // Help is left out because it keeps to the left edge.
        for (const char *name : {"cmdOk", "cmdCancel"}) {
            QPushButton *b = button(QString::fromLatin1(name));
            b->move(b->x() + extra, b->y());
        }
        setFixedSize(width() + extra, height());
    }
    option(Choice::NewDocument)->setChecked(true);
    button(QStringLiteral("cmdOk"))->setDefault(true);
    // accept is virtual, so the click reaches the override below, which stores the setting before
    // closing.
    connect(button(QStringLiteral("cmdOk")), &QPushButton::clicked, this, &QDialog::accept);
    connect(button(QStringLiteral("cmdCancel")), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(QStringLiteral("cmdHelp")), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Selection Window")); });
    // Centring comes after the last size change, so that it works from the final width.
    CenterOnMainWindow(this);
}

// A new document is the answer whenever neither of the other two buttons is checked.
SelectionScreen::Choice SelectionScreen::choice() const {
    if (option(Choice::OpenDocument)->isChecked())
        return Choice::OpenDocument;
    if (option(Choice::OpenProject)->isChecked())
        return Choice::OpenProject;
    return Choice::NewDocument;
}

QRadioButton *SelectionScreen::option(Choice choice) const {
    switch (choice) {
    case Choice::OpenDocument:
        return form_.get<QRadioButton>(QStringLiteral("optOpen"));
    case Choice::OpenProject:
        return form_.get<QRadioButton>(QStringLiteral("optProject"));
    // Leaves the switch for the shared return below, so every path yields a button.
    case Choice::NewDocument:
        break;
    }
    return form_.get<QRadioButton>(QStringLiteral("optNew"));
}

QCheckBox *SelectionScreen::disableBox() const {
    return form_.get<QCheckBox>(QStringLiteral("chkDisable"));
}

QPushButton *SelectionScreen::button(const QString &name) const {
    return form_.get<QPushButton>(name);
}

// The stored value is the opposite of the tick: a ticked box writes false, and ShowFirstWindow
// then opens a new document instead of this screen. Cancel does not pass through here, so a tick
// made before cancelling is dropped.
void SelectionScreen::accept() {
    WriteSetting(setting::Selection, !disableBox()->isChecked());
    QDialog::accept();
}

void RunSelectionScreen() {
    SelectionScreen::Choice choice = SelectionScreen::Choice::NewDocument;
    bool accepted = false;
    {
        // The inner scope destroys the dialog before anything is opened, so the choice is copied
        // out while the dialog still exists.
        SelectionScreen screen(MainWindow());
        accepted = ModalDialogs().Run(screen) == QDialog::Accepted;
        choice = screen.choice();
    }
    if (accepted) {
        switch (choice) {
        case SelectionScreen::Choice::OpenDocument:
            OpenWithDialog();
            break;
        case SelectionScreen::Choice::NewDocument:
            NewDocument();
            break;
        case SelectionScreen::Choice::OpenProject:
            OpenProjectManagerWithFile();
            break;
        }
    }
    // Runs after Cancel as well. There may be no current frame, hence the test.
    if (EditorFrame *frame = CurrentFrame())
        frame->refreshToolbarButtons();
}

} // namespace tarvane
