/*
 * Lets the user mix a colour from 0 to 255 per channel and hands it back as three numbers. The
 * three scroll bars hold the current colour: palette clicks and stored settings only move the
 * bars, and the bars' valueChanged signal makes showColor refresh the code and the sample. The
 * result leaves through one static PickedColor, which accept fills and reject clears, so PickColor
 * can read it after the dialog has closed. Only accept writes the settings from which the next
 * wizard starts.
 */
#include "authoring/ColorWizard.h"

#include "core/ColorCodes.h"
#include "core/SettingsStore.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace tarvane {

namespace {

// The single result slot shared by accept, reject, PickColor and LastPickedColor. A function-local
// static is built on first use and outlives each wizard.
PickedColor &Picked() {
    static PickedColor picked;
    return picked;
}

QString Background(const QColor &color) {
    return QStringLiteral("background-color: %1;").arg(color.name());
}

// The order red, green, blue is fixed: index i here becomes hsb_[i], and the code, the sample and
// the settings read the bars by that index.
const char *const kBars[3] = {"hsbRed", "hsbGreen", "hsbBlue"};

// The palette's squares in three rows of five above the three bars, the sample and the code.
FormTable ColorForm() {
    // The last field of a container row names its parent, and parents are listed before their
    // children.
    FormTable form = {
        {FormKind::Column, "layColor", {}, InOrder()},
        {FormKind::Frame, "fraColor", "Choose a Color", InOrder(), "layColor"},
        {FormKind::Column, "layChoose", {}, InOrder(), "fraColor"},
        {FormKind::Grid, "layPalette", {}, InOrder(), "layChoose"},
    };
    // Five squares to a row: k = 7 lands in row 1, column 2. The constructor finds the squares
    // again by the same "lblColor" plus k name.
    for (int k = 0; k < int(kColorPalette.size()); ++k)
        form.push_back({FormKind::CommandButton,
                        QStringLiteral("lblColor%1").arg(k),
                        {},
                        InCell(k / 5, k % 5),
                        "layPalette"});
    form.insert(form.end(),
                {
                    {FormKind::Grid, "layBars", {}, InOrder(), "layChoose"},
                    {FormKind::Label, "lblRed", "Red:", InCell(0, 0), "layBars"},
                    {FormKind::ScrollBar, kBars[0], {}, InCell(0, 1), "layBars"},
                    {FormKind::Label, "lblGreen", "Green:", InCell(1, 0), "layBars"},
                    {FormKind::ScrollBar, kBars[1], {}, InCell(1, 1), "layBars"},
                    {FormKind::Label, "lblBlue", "Blue:", InCell(2, 0), "layBars"},
                    {FormKind::ScrollBar, kBars[2], {}, InCell(2, 1), "layBars"},
                    {FormKind::Row, "layCode", {}, InOrder(), "layChoose"},
                    {FormKind::Picture, "picColor", {}, InOrder(), "layCode"},
                    {FormKind::Label, {}, "Code:", InOrder(), "layCode", "txtcode"},
                    {FormKind::Label, "txtcode", "#000000", InOrder(), "layCode"},
                    {FormKind::Stretch, {}, {}, InOrder(), "layCode"},
                    {FormKind::Row, "layButtons", {}, InOrder(), "layColor"},
                    {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
                    {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
                    {FormKind::CommandButton, "cmdInsert", "&Ok", InOrder(), "layButtons"},
                    {FormKind::CommandButton, "cmdCancel", "&Cancel", InOrder(), "layButtons"},
                });
    return form;
}

} // namespace

ColorWizard::ColorWizard(QWidget *parent) : QDialog(parent ? parent : MainWindow()) {
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Color Code Wizard"));
    setWindowFlags(kDialogFlags);
    // The widgets exist only after build, so the form_.get calls have to follow it, with the names
    // used in ColorForm.
    form_.build(this, ColorForm());

    form_.get<QGridLayout>("layPalette")->setSpacing(4);
    for (int k = 0; k < int(kColorPalette.size()); ++k) {
        const Rgb &rgb = kColorPalette[k];
        auto *square = form_.get<QPushButton>(QStringLiteral("lblColor%1").arg(k));
        square->setFixedSize(22, 22);
        square->setFlat(true);
        square->setStyleSheet(Background(QColor(rgb.red, rgb.green, rgb.blue)) +
                              QStringLiteral(" border: 1px solid black;"));
        // k is captured by value because the loop variable is gone when a click arrives.
        connect(square, &QPushButton::clicked, this, [this, k] { pickPaletteSquare(k); });
    }
    const char *labels[3] = {"lblRed", "lblGreen", "lblBlue"};
    const char *colors[3] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        form_.get<QLabel>(QString::fromLatin1(labels[i]))
            ->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(colors[i])));
        QScrollBar *bar = form_.get<QScrollBar>(QString::fromLatin1(kBars[i]));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setMinimumWidth(180);
        // Do not set a bar's value inside this loop. showColor reads all three hsb_ entries as
        // well as picColor_ and txtcode_, and these are filled in only by the end of the loop and
        // just after it.
        connect(bar, &QScrollBar::valueChanged, this, [this] { showColor(); });
        hsb_[i] = bar;
    }
    picColor_ = form_.get<QLabel>("picColor");
    picColor_->setFixedSize(64, 40);
    txtcode_ = form_.get<QLabel>("txtcode");
    txtcode_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Color Code Dialog Box")); });
    connect(form_.get<QPushButton>("cmdInsert"), &QPushButton::clicked, this, &ColorWizard::accept);
    auto *cmdCancel = form_.get<QPushButton>("cmdCancel");
    connect(cmdCancel, &QPushButton::clicked, this, &ColorWizard::reject);
    // Cancel is the default button: Enter and Esc both cancel.
    cmdCancel->setDefault(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Needed for the first display: the bars already stand at 0, and setValue(0) emits no
    // valueChanged, so a stored black would otherwise leave the sample unpainted.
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

// An index outside the palette is ignored and leaves the bars as they are.
void ColorWizard::pickPaletteSquare(int k) {
    if (k < 0 || k >= int(kColorPalette.size()))
        return;
    // Each bar that really changes runs showColor at once, so going from 255,0,0 to 0,0,255 passes
    // through 0,0,0 before the last call settles the display.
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

// The result is stored before the base class closes the dialog, so whatever reacts to the closing
// already finds the new colour. The three channels are written in one ChangeSettings call.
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

// Esc and the close box end here too. The settings are left alone, so the next wizard still opens
// with the colour last confirmed.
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

// Returns a copy; before the first wizard has run it is the cancelled value with -1 in each
// channel.
PickedColor LastPickedColor() {
    return Picked();
}

} // namespace tarvane
