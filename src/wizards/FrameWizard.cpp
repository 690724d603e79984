/*
 * Lets the user compose a frameset page in a modal dialog and wraps the active document's text in
 * it. A form table describes the controls; the constructor builds them, connects their signals and
 * selects the first layout. Clicks on the small pictures go to SelectFrameLayout(), and the choice
 * is kept in the pictures themselves, as the border that chosenLayout() looks for. options()
 * gathers the controls into one FramesOptions, which feeds both the preview and the final wrap.
 * RunFrameWizard() ties this together: on Ok, accept() remembers the addresses while the dialog
 * closes, and apply() then changes the document.
 */
#include "wizards/FrameWizard.h"

#include "wizards/PageFields.h"

#include "authoring/CodePreview.h"
#include "core/RememberedEntries.h"
#include "core/SettingsStore.h"
#include "editor/DocumentWindow.h"
#include "editor/DocumentWrap.h"
#include "editor/Documents.h"
#include "editor/LocalFiles.h"
#include "editor/TagInsertion.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"
#include "wizards/UrlWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace tarvane {

namespace {

// The frames of a layout in a unit square: (left, top, width, height) in per cent, with the
// split lines A and B as the wizard's defaults draw them.
struct Cell {
    // Fractions of the drawing area from 0 to 1, which paintEvent() scales to pixels: {.5, 0, .5,
    // 1} is the right half at full height.
    QRectF rect;
    // Counts from 1, like the number drawn in the cell; paintEvent() also paints frame 1 white and
    // the others tinted.
    int frame;
};

// Layouts count from 1 here, while the wizard's pictures are indexed from 0. The cells of a layout
// fill the unit square without overlapping. A number outside 1 to 5 takes the last case, which is
// layout 6.
std::vector<Cell> Cells(int layout) {
    switch (layout) {
    case 1:
        return {{{0, 0, .5, 1}, 1}, {{.5, 0, .5, 1}, 2}};
    case 2:
        return {{{0, 0, .5, 1}, 1}, {{.5, 0, .5, .5}, 2}, {{.5, .5, .5, .5}, 3}};
    case 3:
        return {{{0, 0, .5, .5}, 1}, {{0, .5, .5, .5}, 2}, {{.5, 0, .5, 1}, 3}};
    case 4:
        return {{{0, 0, 1, .5}, 1}, {{0, .5, 1, .5}, 2}};
    case 5:
        return {{{0, 0, 1, .5}, 1}, {{0, .5, .5, .5}, 2}, {{.5, .5, .5, .5}, 3}};
    default:
        return {{{0, 0, .5, .5}, 1}, {{.5, 0, .5, .5}, 2}, {{0, .5, 1, .5}, 3}};
    }
}

} // namespace

FrameLayoutPicture::FrameLayoutPicture(int layout, bool dimensions, QWidget *parent)
    : QFrame(parent), layout_(layout), dimensions_(dimensions) {
    setFixedSize(dimensions ? QSize(96, 72) : QSize(48, 36));
    setFrameShape(QFrame::NoFrame);
    // Shows nothing while the shape is NoFrame; it sets the thickness of the border that appears
    // once SelectFrameLayout() gives the picture the Box shape.
    setLineWidth(2);
}

// The number is stored unchecked, and update() only schedules the repaint, so the new drawing
// appears when the event loop next paints.
void FrameLayoutPicture::setLayoutNumber(int layout) {
    layout_ = layout;
    update();
}

void FrameLayoutPicture::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void FrameLayoutPicture::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The right and bottom margins are one pixel wider because drawRect() with a one-pixel pen
    // reaches one pixel past the rectangle on those sides.
    const QRectF area = QRectF(contentsRect()).adjusted(3, 3, -4, -4);
    // Maps a cell to pixels. The 96 by 72 picture without a border has an area 89 by 65 starting
    // at (3, 3), so the right half of layout 1 begins at 3 + .5 * 89 = 47.5 and is 44.5 wide.
    const auto place = [&](const QRectF &r) {
        return QRectF(area.left() + r.left() * area.width(), area.top() + r.top() * area.height(),
                      r.width() * area.width(), r.height() * area.height());
    };
    painter.setPen(Qt::black);
    for (const Cell &cell : Cells(layout_)) {
        const QRectF r = place(cell.rect);
        // Filled before it is outlined, as the fill would otherwise cover part of the outline.
        painter.fillRect(r, cell.frame == 1 ? QColor(255, 255, 255) : QColor(224, 232, 248));
        painter.drawRect(r);
        if (!dimensions_)
            painter.drawText(r, Qt::AlignCenter, QString::number(cell.frame));
    }
    if (!dimensions_)
        return;
    // A measures the first split from the top or left; B the split of the other direction
    // (from the right or bottom in layouts 3 and 6, where the outer size is 100 - B).
    painter.setPen(QPen(QColor(192, 0, 0), 1));
    // Draws a plain line with its letter centred on it. The rectangle between the ends of a
    // horizontal or vertical line has no height or no width, so it is grown by 8 on each side to
    // give the letter room.
    const auto arrow = [&](QPointF from, QPointF to, const QString &name) {
        painter.drawLine(from, to);
        painter.drawText(QRectF(from, to).normalized().adjusted(-8, -8, 8, 8), Qt::AlignCenter,
                         name);
    };
    const QRectF a = area;
    const double midX = a.left() + a.width() / 2, midY = a.top() + a.height() / 2;
    // The quarter lines run through the middle of a half: layout 5 draws B at q3, across the lower
    // half, because only that half is split into left and right.
    const double q1 = a.top() + a.height() / 4, q3 = a.top() + 3 * a.height() / 4;
    const double x1 = a.left() + a.width() / 4, x3 = a.left() + 3 * a.width() / 4;
    switch (layout_) {
    case 1:
        arrow({a.left(), midY}, {midX, midY}, QStringLiteral("A"));
        break;
    case 2:
        arrow({a.left(), midY}, {midX, midY}, QStringLiteral("A"));
        arrow({x3, a.top()}, {x3, midY}, QStringLiteral("B"));
        break;
    case 3:
        arrow({x1, a.top()}, {x1, midY}, QStringLiteral("A"));
        arrow({midX, midY}, {a.right(), midY}, QStringLiteral("B"));
        break;
    case 4:
        arrow({midX, a.top()}, {midX, midY}, QStringLiteral("A"));
        break;
    case 5:
        arrow({midX, a.top()}, {midX, midY}, QStringLiteral("A"));
        arrow({a.left(), q3}, {midX, q3}, QStringLiteral("B"));
        break;
    default:
        arrow({a.left(), q1}, {midX, q1}, QStringLiteral("A"));
        arrow({midX, midY}, {midX, a.bottom()}, QStringLiteral("B"));
        break;
    }
    Q_UNUSED(x1);
}

namespace {

// A layout picture in its frame, or the picture of the chosen layout's sizes.
std::function<QWidget *(QWidget *)> LayoutPicture(int layout, bool dimensions) {
    // Captured by value, since the form calls this function after LayoutPicture() has returned and
    // its parameters are gone.
    return [=](QWidget *parent) { return new FrameLayoutPicture(layout, dimensions, parent); };
}

// Builds the names of numbered controls, counting from 0: ("cboURL", 2) gives "cboURL2". The form
// table and the lookups both use it, so a name changed in one place must be changed in the other.
QString Indexed(const char *name, int i) {
    return QString::fromLatin1(name) + QString::number(i);
}

// Puts the rows together in display order. A row names the container it belongs to, which stands
// above it in the table, and a label may end with the name of the control it goes with. The names
// are also the keys for form_.get(), so renaming a row means changing its lookups too.
FormTable FrameForm() {
    FormTable form = {
        {FormKind::Column, "layFrames", {}, InOrder()},
        {FormKind::Frame, "fraSpecifics", "Frame Specifics", InOrder(), "layFrames"},
    };
    const FormTable fields = PageFieldRows("fraSpecifics", "Page Title:");
    form.insert(form.end(), fields.begin(), fields.end());
    form.insert(form.end(),
                {
                    {FormKind::Row, "layUpper", {}, InOrder(), "layFrames"},
                    {FormKind::Frame, "fraLayout", "Frame Layout", InOrder(), "layUpper"},
                    {FormKind::Grid, "layLayouts", {}, InOrder(), "fraLayout"},
                });
    // Three pictures to a grid row: i = 4 lands in row 1, column 1 and shows layout 5.
    for (int i = 0; i < kFrameLayouts; ++i)
        form.push_back({FormKind::Custom,
                        Indexed("picFrame", i),
                        {},
                        InCell(i / 3, i % 3),
                        "layLayouts",
                        {},
                        LayoutPicture(i + 1, false)});
    form.insert(form.end(),
                {
                    // "Dimentions" is the group's own caption.
                    {FormKind::Frame, "fraDimensions", "Dimentions (%)", InOrder(), "layUpper"},
                    {FormKind::Grid, "layDimensions", {}, InOrder(), "fraDimensions"},
                    {FormKind::Custom,
                     "picDim",
                     {},
                     InCell(0, 0, 1, 4),
                     "layDimensions",
                     {},
                     LayoutPicture(1, true)},
                    {FormKind::Label, {}, "A", InCell(1, 0), "layDimensions", "hsbSizea"},
                    {FormKind::ScrollBar, "hsbSizea", {}, InCell(1, 1), "layDimensions"},
                    {FormKind::TextBox, "txtSizeA", "50", InCell(1, 2), "layDimensions"},
                    {FormKind::Label, {}, "%", InCell(1, 3), "layDimensions"},
                    {FormKind::Label, "lblSizeB", "B", InCell(2, 0), "layDimensions", "hsbSizeb"},
                    {FormKind::ScrollBar, "hsbSizeb", {}, InCell(2, 1), "layDimensions"},
                    {FormKind::TextBox, "txtSizeB", "50", InCell(2, 2), "layDimensions"},
                    {FormKind::Label, "lblPercentB", "%", InCell(2, 3), "layDimensions"},
                    {FormKind::Frame, "fraOptions", "Options", InOrder(), "layUpper"},
                    {FormKind::Column, "layOptions", {}, InOrder(), "fraOptions"},
                    {FormKind::CheckBox, "chkBorder", "Show Border", InOrder(), "layOptions"},
                    {FormKind::CheckBox, "chkResize", "Resizable", InOrder(), "layOptions"},
                    {FormKind::Label, {}, "Scroll Bars", InOrder(), "layOptions", "cboScroll"},
                    {FormKind::DropDownList, "cboScroll", "Auto\nYes\nNo", InOrder(), "layOptions"},
                    {FormKind::Row, "layFrameRow", {}, InOrder(), "layFrames"},
                });
    // All three groups are built whatever the layout; SelectFrameLayout() later hides the third.
    // Names count from 0 and captions from 1, so "fraFrame2" is headed "Frame 3".
    for (int i = 0; i < 3; ++i) {
        const QString frame = Indexed("fraFrame", i), grid = Indexed("layFrame", i);
        form.insert(
            form.end(),
            {
                {FormKind::Frame, frame, QStringLiteral("Frame %1").arg(i + 1), InOrder(),
                 "layFrameRow"},
                {FormKind::Grid, grid, {}, InOrder(), frame},
                {FormKind::Label, {}, "URL:", InCell(0, 0), grid, Indexed("cboURL", i)},
                {FormKind::ComboBox, Indexed("cboURL", i), {}, InCell(0, 1, 1, 2), grid},
                {FormKind::CommandButton, Indexed("cmdURL", i), "URL...", InCell(1, 1), grid},
                {FormKind::CommandButton, Indexed("cmdBrowse", i), "&Browse...", InCell(1, 2),
                 grid},
                {FormKind::Label, {}, "Name:", InCell(2, 0), grid, Indexed("txtName", i)},
                {FormKind::TextBox, Indexed("txtName", i), {}, InCell(2, 1, 1, 2), grid},
            });
    }
    const FormTable buttons = WizardButtonRows("layFrames");
    form.insert(form.end(), buttons.begin(), buttons.end());
    return form;
}

} // namespace

FrameWizard::FrameWizard(QWidget *parent) : QDialog(parent ? parent : MainWindow()) {
    setObjectName(QStringLiteral("frmFrame"));
    setWindowTitle(QStringLiteral("Frames Wizard"));
    setWindowFlags(kDialogFlags);
    form_.build(this, FrameForm());

    for (int i = 0; i < kFrameLayouts; ++i) {
        pictures_[i] = form_.get<FrameLayoutPicture>(Indexed("picFrame", i));
        // A new layout can change the dialog's height and width, so it is centred again after the
        // selection has settled its size.
        connect(pictures_[i], &FrameLayoutPicture::clicked, this, [this, i] {
            SelectFrameLayout(i);
            CenterOnMainWindow(this);
        });
    }
    picDim_ = form_.get<FrameLayoutPicture>("picDim");

    // Sets up one scroll bar and the read-only box that shows its value. The box follows the bar
    // and cannot be typed into, so options() needs to read only the bar and gets a number from 1
    // to 100.
    const auto size = [this](const char *bar, const char *text) {
        auto *scroll = form_.get<QScrollBar>(QString::fromLatin1(bar));
        scroll->setRange(1, 100);
        scroll->setPageStep(10);
        scroll->setValue(50);
        scroll->setMinimumWidth(120);
        auto *shown = form_.get<QLineEdit>(QString::fromLatin1(text));
        shown->setReadOnly(true);
        shown->setFixedWidth(40);
        // Connected after setValue(50), so the first text comes from the "50" in the form table; a
        // different start value has to be changed in both places.
        connect(scroll, &QScrollBar::valueChanged, this,
                [shown](int value) { shown->setText(QString::number(value)); });
        return scroll;
    };
    hsbSizea_ = size("hsbSizea", "txtSizeA");
    hsbSizeb_ = size("hsbSizeb", "txtSizeB");

    chkBorder_ = form_.get<QCheckBox>("chkBorder");
    chkBorder_->setChecked(true);
    chkResize_ = form_.get<QCheckBox>("chkResize");
    chkResize_->setChecked(true);
    // A frame without a border cannot be marked resizable: clearing the border clears and disables
    // the second box. Setting the border again enables that box but leaves it unchecked, as its
    // earlier state is not kept.
    connect(chkBorder_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            chkResize_->setChecked(false);
        chkResize_->setEnabled(on);
    });
    cboScroll_ = form_.get<QComboBox>("cboScroll");

    const QStringList remembered = LoadRememberedEntries(setting::RemoteHyperlinkItem.section());
    for (int i = 0; i < 3; ++i) {
        QComboBox *url = cboURL_[i] = form_.get<QComboBox>(Indexed("cboURL", i));
        url->setInsertPolicy(QComboBox::NoInsert);
        CompleteAsTyped(url);
        url->addItems(remembered);
        // QComboBox selects the first item when items are added to an empty list, so the selection
        // and the text are cleared to start with a blank address.
        url->setCurrentIndex(-1);
        url->setEditText(QString());
        url->setMinimumWidth(150);
        // The lambda copies the pointer, so each button keeps its own combo box after the loop
        // moves on. An empty result leaves the address as it was.
        connect(form_.get<QPushButton>(Indexed("cmdURL", i)), &QPushButton::clicked, this, [url] {
            const QString address = RunUrlWizard();
            if (!address.isEmpty())
                url->setEditText(address);
        });
        connect(form_.get<QPushButton>(Indexed("cmdBrowse", i)), &QPushButton::clicked, this,
                [url] {
                    const QString path = BrowseForFile(BrowseDocuments);
                    if (!path.isEmpty())
                        url->setEditText(MakeFileReference(path));
                });
    }

    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Frame Wizard")); });
    connect(form_.get<QPushButton>("cmdPreview"), &QPushButton::clicked, this,
            [this] { preview(); });
    connect(form_.get<QPushButton>("cmdOk"), &QPushButton::clicked, this, &FrameWizard::accept);
    connect(form_.get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Has to come after pictures_, picDim_ and the form are set up, since it uses them all. It
    // gives the first picture its border and matches the third frame's controls to that layout.
    SelectFrameLayout(0);
    adjustSize();
    CenterOnMainWindow(this);
}

// Takes an index from 0 and ignores one out of range, leaving the present choice. Removing every
// border before adding one keeps exactly one picture chosen, which chosenLayout() relies on.
void FrameWizard::SelectFrameLayout(int index) {
    if (index < 0 || index >= kFrameLayouts)
        return;
    for (FrameLayoutPicture *picture : pictures_)
        picture->setFrameShape(QFrame::NoFrame);
    pictures_[index]->setFrameShape(QFrame::Box);
    picDim_->setLayoutNumber(index + 1);
    // The third frame's fields are hidden, never emptied.
    const bool three = HasThirdFrame(index + 1);
    // Everything that belongs to the third frame or to size B goes together; size A stays, since
    // every layout has a first split.
    for (const char *name : {"fraFrame2", "hsbSizeb", "txtSizeB", "lblSizeB", "lblPercentB"})
        form_.get<QWidget>(QString::fromLatin1(name))->setVisible(three);
    // The wizard takes its new size now, not when the event loop next lays it out, so that
    // centring it afterwards centres it at the size it shows: the groups first, whose rows
    // came and went, then the wizard from their new sizes.
    for (QGroupBox *group : findChildren<QGroupBox *>()) {
        if (group->layout())
            group->layout()->activate();
    }
    if (layout())
        layout()->activate();
}

// Turns the picture's index back into a layout number, so a border on picture 3 gives 4. Before
// any picture has a border the answer is layout 1.
int FrameWizard::chosenLayout() const {
    for (int i = 0; i < kFrameLayouts; ++i) {
        if (pictures_[i]->hasBorder())
            return i + 1;
    }
    return 1;
}

// Reads the controls afresh at each call, which works after the dialog has closed too, as long as
// the wizard object lives. The third address and name are copied even when their group is hidden;
// the layout number tells whether they are wanted.
FramesOptions FrameWizard::options() const {
    FramesOptions options;
    options.title = form_.get<QLineEdit>("txtTitle")->text();
    options.description = form_.get<QLineEdit>("txtDescription")->text();
    options.keywords = form_.get<QLineEdit>("txtKeywords")->text();
    options.layout = chosenLayout();
    options.sizeA = hsbSizea_->value();
    options.sizeB = hsbSizeb_->value();
    options.border = chkBorder_->isChecked();
    options.resizable = chkResize_->isChecked();
    // Passed as a position in the form table's list, 0 for Auto, 1 for Yes and 2 for No, so
    // reordering that list changes what is sent on.
    options.scroll = cboScroll_->currentIndex();
    for (int i = 0; i < 3; ++i) {
        options.urls[i] = cboURL_[i]->currentText();
        options.names[i] = form_.get<QLineEdit>(Indexed("txtName", i))->text();
    }
    return options;
}

void FrameWizard::preview() const {
    ShowCodePreview(FramesPreviewText(options(), PreferredTagCase()),
                    QStringLiteral("Frames Code Preview."));
}

// Runs on Ok only, so cancelling remembers nothing. Blank addresses are skipped.
void FrameWizard::accept() {
    // In frame order, so the third frame's address ends up first; a hidden one counts too.
    ChangeSettings([this](SettingsEdit &edit) {
        for (QComboBox *url : cboURL_) {
            if (!url->currentText().isEmpty())
                AddRememberedEntry(edit, setting::RemoteHyperlinkItem.section(),
                                   url->currentText());
        }
    });
    QDialog::accept();
}

// Does nothing when no document is active. The options come from the same call preview() uses, so
// both work from the same values.
void FrameWizard::apply() const {
    if (DocumentWindow *window = ActiveDocument())
        WrapDocumentText(window->txtHtml(), FramesWrapPieces(options(), PreferredTagCase()));
}

// The wizard lives on the stack beyond Run(), which lets apply() still read its controls. It opens
// even with no document active, and Ok then only remembers the addresses.
void RunFrameWizard() {
    FrameWizard wizard;
    if (ModalDialogs().Run(wizard) == QDialog::Accepted)
        wizard.apply();
}

} // namespace tarvane
