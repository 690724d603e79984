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
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarvane {

namespace {

// The frames of a layout in a unit square: (left, top, width, height) in per cent, with the
// split lines A and B as the wizard's defaults draw them.
struct Cell {
    QRectF rect;
    int frame;
};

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
    setLineWidth(2);
}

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
    const QRectF area = QRectF(contentsRect()).adjusted(3, 3, -4, -4);
    const auto place = [&](const QRectF &r) {
        return QRectF(area.left() + r.left() * area.width(), area.top() + r.top() * area.height(),
                      r.width() * area.width(), r.height() * area.height());
    };
    painter.setPen(Qt::black);
    for (const Cell &cell : Cells(layout_)) {
        const QRectF r = place(cell.rect);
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
    const auto arrow = [&](QPointF from, QPointF to, const QString &name) {
        painter.drawLine(from, to);
        painter.drawText(QRectF(from, to).normalized().adjusted(-8, -8, 8, 8), Qt::AlignCenter,
                         name);
    };
    const QRectF a = area;
    const double midX = a.left() + a.width() / 2, midY = a.top() + a.height() / 2;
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

FrameWizard::FrameWizard(QWidget *parent) : QDialog(parent ? parent : MainWindow()) {
    setObjectName(QStringLiteral("frmFrame"));
    setWindowTitle(QStringLiteral("Frames Wizard"));
    setWindowFlags(kDialogFlags);

    auto *specifics = new QGroupBox(QStringLiteral("Frame Specifics"), this);
    const PageFields fields = AddPageFields(specifics, QStringLiteral("Page Title:"));
    txtTitle_ = fields.title;
    txtDescription_ = fields.description;
    txtKeywords_ = fields.keywords;

    auto *layoutBox = new QGroupBox(QStringLiteral("Frame Layout"), this);
    auto *layoutGrid = new QGridLayout(layoutBox);
    for (int i = 0; i < kFrameLayouts; ++i) {
        auto *picture = new FrameLayoutPicture(i + 1, false, layoutBox);
        picture->setObjectName(QStringLiteral("picFrame%1").arg(i));
        connect(picture, &FrameLayoutPicture::clicked, this, [this, i] {
            SelectFrameLayout(i);
            CenterOnMainWindow(this);
        });
        pictures_[i] = picture;
        layoutGrid->addWidget(picture, i / 3, i % 3);
    }

    // "Dimentions" is the group's own caption.
    auto *dimensions = new QGroupBox(QStringLiteral("Dimentions (%)"), this);
    picDim_ = new FrameLayoutPicture(1, true, dimensions);
    picDim_->setObjectName(QStringLiteral("picDim"));
    const auto sizeBar = [&](const QString &name) {
        auto *bar = new QScrollBar(Qt::Horizontal, dimensions);
        bar->setObjectName(name);
        bar->setRange(1, 100);
        bar->setPageStep(10);
        bar->setValue(50);
        bar->setMinimumWidth(120);
        return bar;
    };
    const auto sizeText = [&](const QString &name) {
        auto *text = new QLineEdit(QStringLiteral("50"), dimensions);
        text->setObjectName(name);
        text->setReadOnly(true);
        text->setFixedWidth(40);
        return text;
    };
    hsbSizea_ = sizeBar(QStringLiteral("hsbSizea"));
    hsbSizeb_ = sizeBar(QStringLiteral("hsbSizeb"));
    txtSizeA_ = sizeText(QStringLiteral("txtSizeA"));
    txtSizeB_ = sizeText(QStringLiteral("txtSizeB"));
    connect(hsbSizea_, &QScrollBar::valueChanged, this,
            [this](int value) { txtSizeA_->setText(QString::number(value)); });
    connect(hsbSizeb_, &QScrollBar::valueChanged, this,
            [this](int value) { txtSizeB_->setText(QString::number(value)); });
    lblSizeB_ = new QLabel(QStringLiteral("B"), dimensions);
    lblPercentB_ = new QLabel(QStringLiteral("%"), dimensions);
    auto *dimGrid = new QGridLayout(dimensions);
    dimGrid->addWidget(picDim_, 0, 0, 1, 4);
    dimGrid->addWidget(new QLabel(QStringLiteral("A"), dimensions), 1, 0);
    dimGrid->addWidget(hsbSizea_, 1, 1);
    dimGrid->addWidget(txtSizeA_, 1, 2);
    dimGrid->addWidget(new QLabel(QStringLiteral("%"), dimensions), 1, 3);
    dimGrid->addWidget(lblSizeB_, 2, 0);
    dimGrid->addWidget(hsbSizeb_, 2, 1);
    dimGrid->addWidget(txtSizeB_, 2, 2);
    dimGrid->addWidget(lblPercentB_, 2, 3);

    auto *optionsBox = new QGroupBox(QStringLiteral("Options"), this);
    chkBorder_ = new QCheckBox(QStringLiteral("Show Border"), optionsBox);
    chkBorder_->setObjectName(QStringLiteral("chkBorder"));
    chkBorder_->setChecked(true);
    chkResize_ = new QCheckBox(QStringLiteral("Resizable"), optionsBox);
    chkResize_->setObjectName(QStringLiteral("chkResize"));
    chkResize_->setChecked(true);
    connect(chkBorder_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            chkResize_->setChecked(false);
        chkResize_->setEnabled(on);
    });
    cboScroll_ = new QComboBox(optionsBox);
    cboScroll_->setObjectName(QStringLiteral("cboScroll"));
    cboScroll_->addItems({QStringLiteral("Auto"), QStringLiteral("Yes"), QStringLiteral("No")});
    cboScroll_->setCurrentIndex(0);
    auto *optionsLayout = new QVBoxLayout(optionsBox);
    optionsLayout->addWidget(chkBorder_);
    optionsLayout->addWidget(chkResize_);
    optionsLayout->addWidget(new QLabel(QStringLiteral("Scroll Bars"), optionsBox));
    optionsLayout->addWidget(cboScroll_);

    auto *framesRow = new QHBoxLayout;
    const QStringList remembered = LoadRememberedEntries(setting::RemoteHyperlinkItem.section());
    for (int i = 0; i < 3; ++i) {
        auto *group = new QGroupBox(QStringLiteral("Frame %1").arg(i + 1), this);
        group->setObjectName(QStringLiteral("fraFrame%1").arg(i));
        auto *url = new QComboBox(group);
        url->setObjectName(QStringLiteral("cboURL%1").arg(i));
        url->setEditable(true);
        url->setInsertPolicy(QComboBox::NoInsert);
        CompleteAsTyped(url);
        url->addItems(remembered);
        url->setCurrentIndex(-1);
        url->setEditText(QString());
        url->setMinimumWidth(150);
        QPushButton *urlButton =
            DialogButton(QStringLiteral("URL..."), QStringLiteral("cmdURL%1").arg(i), group);
        connect(urlButton, &QPushButton::clicked, this, [url] {
            const QString address = RunUrlWizard();
            if (!address.isEmpty())
                url->setEditText(address);
        });
        QPushButton *browse =
            DialogButton(QStringLiteral("&Browse..."), QStringLiteral("cmdBrowse%1").arg(i), group);
        connect(browse, &QPushButton::clicked, this, [url] {
            const QString path = BrowseForFile(BrowseDocuments);
            if (!path.isEmpty())
                url->setEditText(MakeFileReference(path));
        });
        auto *name = new QLineEdit(group);
        name->setObjectName(QStringLiteral("txtName%1").arg(i));
        auto *grid = new QGridLayout(group);
        grid->addWidget(new QLabel(QStringLiteral("URL:"), group), 0, 0);
        grid->addWidget(url, 0, 1, 1, 2);
        grid->addWidget(urlButton, 1, 1);
        grid->addWidget(browse, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Name:"), group), 2, 0);
        grid->addWidget(name, 2, 1, 1, 2);
        fraFrame_[i] = group;
        cboURL_[i] = url;
        txtName_[i] = name;
        framesRow->addWidget(group);
    }

    QPushButton *cmdHelp = DialogButton(QStringLiteral("&Help"), QStringLiteral("cmdHelp"), this);
    QPushButton *cmdPreview =
        DialogButton(QStringLiteral("&Preview"), QStringLiteral("cmdPreview"), this);
    QPushButton *cmdOk = DialogButton(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    QPushButton *cmdCancel =
        DialogButton(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    connect(cmdHelp, &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Frame Wizard")); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { preview(); });
    connect(cmdOk, &QPushButton::clicked, this, &FrameWizard::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);

    auto *upper = new QHBoxLayout;
    upper->addWidget(layoutBox);
    upper->addWidget(dimensions);
    upper->addWidget(optionsBox);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(specifics);
    layout->addLayout(upper);
    layout->addLayout(framesRow);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SelectFrameLayout(0);
    adjustSize();
    CenterOnMainWindow(this);
}

void FrameWizard::SelectFrameLayout(int index) {
    if (index < 0 || index >= kFrameLayouts)
        return;
    for (FrameLayoutPicture *picture : pictures_)
        picture->setFrameShape(QFrame::NoFrame);
    pictures_[index]->setFrameShape(QFrame::Box);
    picDim_->setLayoutNumber(index + 1);
    // The third frame's fields are hidden, never emptied.
    const bool three = HasThirdFrame(index + 1);
    fraFrame_[2]->setVisible(three);
    hsbSizeb_->setVisible(three);
    txtSizeB_->setVisible(three);
    lblSizeB_->setVisible(three);
    lblPercentB_->setVisible(three);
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

int FrameWizard::chosenLayout() const {
    for (int i = 0; i < kFrameLayouts; ++i) {
        if (pictures_[i]->hasBorder())
            return i + 1;
    }
    return 1;
}

FramesOptions FrameWizard::options() const {
    FramesOptions options;
    options.title = txtTitle_->text();
    options.description = txtDescription_->text();
    options.keywords = txtKeywords_->text();
    options.layout = chosenLayout();
    options.sizeA = hsbSizea_->value();
    options.sizeB = hsbSizeb_->value();
    options.border = chkBorder_->isChecked();
    options.resizable = chkResize_->isChecked();
    options.scroll = cboScroll_->currentIndex();
    for (int i = 0; i < 3; ++i) {
        options.urls[i] = cboURL_[i]->currentText();
        options.names[i] = txtName_[i]->text();
    }
    return options;
}

void FrameWizard::preview() const {
    ShowCodePreview(FramesPreviewText(options(), PreferredTagCase()),
                    QStringLiteral("Frames Code Preview."));
}

void FrameWizard::accept() {
    // In frame order, so the third frame's address ends up first; a hidden one counts too.
    ChangeSettings([this](SettingsEdit &edit) {
        for (QComboBox *url : cboURL_) {
            if (!url->currentText().isEmpty())
                AddRememberedEntry(edit, setting::RemoteHyperlinkItem.section(), url->currentText());
        }
    });
    QDialog::accept();
}

void FrameWizard::apply() const {
    if (DocumentWindow *window = ActiveDocument())
        WrapDocumentText(window->txtHtml(), FramesWrapPieces(options(), PreferredTagCase()));
}

void RunFrameWizard() {
    FrameWizard wizard;
    if (ModalDialogs().Run(wizard) == QDialog::Accepted)
        wizard.apply();
}

} // namespace tarvane
