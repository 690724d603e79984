#include "authoring/ColorWizard.h"

#include "core/ColorCodes.h"
#include "core/SettingsStore.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarvane {

namespace {

PickedColor &Picked() {
    static PickedColor picked;
    return picked;
}

QString Background(const QColor &color) {
    return QStringLiteral("background-color: %1;").arg(color.name());
}

} // namespace

ColorWizard::ColorWizard(QWidget *parent) : QDialog(parent ? parent : MainWindow()) {
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Color Code Wizard"));
    setWindowFlags(kDialogFlags);

    auto *frame = new QGroupBox(QStringLiteral("Choose a Color"), this);
    auto *palette = new QGridLayout;
    palette->setSpacing(4);
    for (int k = 0; k < int(kColorPalette.size()); ++k) {
        const Rgb &rgb = kColorPalette[k];
        auto *square = new QPushButton(frame);
        square->setObjectName(QStringLiteral("lblColor%1").arg(k));
        square->setFixedSize(22, 22);
        square->setFlat(true);
        square->setAutoDefault(false);
        square->setStyleSheet(Background(QColor(rgb.red, rgb.green, rgb.blue)) +
                              QStringLiteral(" border: 1px solid black;"));
        connect(square, &QPushButton::clicked, this, [this, k] { pickPaletteSquare(k); });
        palette->addWidget(square, k / 5, k % 5);
    }

    auto *bars = new QGridLayout;
    const char *names[3] = {"hsbRed", "hsbGreen", "hsbBlue"};
    const char *captions[3] = {"Red:", "Green:", "Blue:"};
    const char *colours[3] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QString::fromLatin1(captions[i]), frame);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(colours[i])));
        auto *bar = new QScrollBar(Qt::Horizontal, frame);
        bar->setObjectName(QString::fromLatin1(names[i]));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setMinimumWidth(180);
        connect(bar, &QScrollBar::valueChanged, this, [this] { showColor(); });
        hsb_[i] = bar;
        bars->addWidget(label, i, 0);
        bars->addWidget(bar, i, 1);
    }

    picColor_ = new QLabel(frame);
    picColor_->setObjectName(QStringLiteral("picColor"));
    picColor_->setFixedSize(64, 40);
    picColor_->setFrameShape(QFrame::Box);
    txtcode_ = new QLabel(QStringLiteral("#000000"), frame);
    txtcode_->setObjectName(QStringLiteral("txtcode"));
    txtcode_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(picColor_);
    codeRow->addWidget(new QLabel(QStringLiteral("Code:"), frame));
    codeRow->addWidget(txtcode_);
    codeRow->addStretch();

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(palette);
    frameLayout->addLayout(bars);
    frameLayout->addLayout(codeRow);

    auto *cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto *cmdInsert = new QPushButton(QStringLiteral("&Ok"), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    auto *cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp->setAutoDefault(false);
    cmdInsert->setAutoDefault(false);
    // Cancel is the default button: Enter and Esc both cancel.
    cmdCancel->setDefault(true);
    connect(cmdHelp, &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Color Code Dialog Box")); });
    connect(cmdInsert, &QPushButton::clicked, this, &ColorWizard::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &ColorWizard::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdInsert);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showColor();
    // The colour last confirmed with Ok, while one is stored.
    if (const std::optional<int> red = FindSetting(setting::ColorCodeRed)) {
        hsb_[0]->setValue(*red);
        hsb_[1]->setValue(FindSetting(setting::ColorCodeGreen).value_or(0));
        hsb_[2]->setValue(FindSetting(setting::ColorCodeBlue).value_or(0));
    }
    adjustSize();
    CenterOnMainWindow(this);
}

void ColorWizard::pickPaletteSquare(int k) {
    if (k < 0 || k >= int(kColorPalette.size()))
        return;
    hsb_[0]->setValue(kColorPalette[k].red);
    hsb_[1]->setValue(kColorPalette[k].green);
    hsb_[2]->setValue(kColorPalette[k].blue);
}

QString ColorWizard::code() const {
    return txtcode_->text();
}

QColor ColorWizard::sampleColor() const {
    return QColor(hsb_[0]->value(), hsb_[1]->value(), hsb_[2]->value());
}

void ColorWizard::showColor() {
    txtcode_->setText(ColorCodeText(hsb_[0]->value(), hsb_[1]->value(), hsb_[2]->value()));
    picColor_->setStyleSheet(Background(sampleColor()));
}

void ColorWizard::accept() {
    Picked() = {hsb_[0]->value(), hsb_[1]->value(), hsb_[2]->value()};
    const PickedColor picked = Picked();
    ChangeSettings([&](SettingsEdit &edit) {
        edit.WriteSetting(setting::ColorCodeRed, picked.red);
        edit.WriteSetting(setting::ColorCodeGreen, picked.green);
        edit.WriteSetting(setting::ColorCodeBlue, picked.blue);
    });
    QDialog::accept();
}

void ColorWizard::reject() {
    Picked() = PickedColor{};
    QDialog::reject();
}

PickedColor PickColor() {
    // Whatever ends the run (also a runner that never reaches accept or reject) counts as
    // Cancel unless Ok set the colour.
    Picked() = PickedColor{};
    ColorWizard wizard;
    ModalDialogs().Run(wizard);
    return Picked();
}

PickedColor LastPickedColor() {
    return Picked();
}

} // namespace tarvane
