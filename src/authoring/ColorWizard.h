#pragma once
// The colour code wizard (frmColor): a palette and three scroll bars give an HTML colour
// code. Used as the colour picker of the Insert menu, the toolbar, the page wizard and the
// preferences.

#include "platform/FormTable.h"

#include <QDialog>
#include <array>

class QLabel;
class QScrollBar;

namespace tarvane {

// The colour the wizard closed with; all three -1 after Cancel or the close box.
struct PickedColor {
    int red = -1;
    int green = -1;
    int blue = -1;
    bool cancelled() const { return red == -1; }
};

class ColorWizard : public QDialog {
    Q_OBJECT
public:
    explicit ColorWizard(QWidget *parent = nullptr);

    // Square k of the palette, as a click sets it.
    void pickPaletteSquare(int k);

    QScrollBar *hsbRed() const { return hsb_[0]; }
    QScrollBar *hsbGreen() const { return hsb_[1]; }
    QScrollBar *hsbBlue() const { return hsb_[2]; }
    QString code() const;
    QColor sampleColor() const;

    void accept() override;
    void reject() override;

private:
    void showColor();

    Form form_;
    std::array<QScrollBar *, 3> hsb_{};
    QLabel *picColor_;
    QLabel *txtcode_;
};

// Shows the wizard modally; what it closed with is also kept as the last picked colour.
PickedColor PickColor();
// PickedRed, PickedGreen and PickedBlue: the result of the wizard's last closing.
PickedColor LastPickedColor();

} // namespace tarvane
