#pragma once
// The frame wizard (frmFrame): six layouts of two or three frames, their sizes and options,
// and an address and name per frame make a frameset page around the active document.

#include "core/FramesHtml.h"
#include "platform/FormTable.h"

#include <QDialog>
#include <QFrame>
#include <array>

class QCheckBox;
class QComboBox;
class QScrollBar;

namespace tarvane {

// A small picture of one layout's frames, or of what A and B measure in it.
class FrameLayoutPicture : public QFrame {
    Q_OBJECT
public:
    FrameLayoutPicture(int layout, bool dimensions, QWidget *parent = nullptr);
    void setLayoutNumber(int layout);
    int layoutNumber() const { return layout_; }
    // Whether it is the chosen layout's picture: the one with a border.
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int layout_;
    bool dimensions_;
};

class FrameWizard : public QDialog {
    Q_OBJECT
public:
    explicit FrameWizard(QWidget *parent = nullptr);

    // Makes layout index + 1 the chosen one.
    void SelectFrameLayout(int index);
    // The layout whose picture has a border.
    int chosenLayout() const;
    FramesOptions options() const;
    void preview() const;
    // After Ok: the document wrapped in the frameset page.
    void apply() const;

    void accept() override;

private:
    Form form_;
    std::array<FrameLayoutPicture *, kFrameLayouts> pictures_{};
    FrameLayoutPicture *picDim_;
    QScrollBar *hsbSizea_, *hsbSizeb_;
    QCheckBox *chkBorder_, *chkResize_;
    QComboBox *cboScroll_;
    std::array<QComboBox *, 3> cboURL_{};
};

void RunFrameWizard();

} // namespace tarvane
