#pragma once
// frmTips: "Tarvane Tips." shows one of the editor's 24 tips at random, and another at each
// "&Next Tip" (the same one may come again).

#include "platform/FormTable.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace tarvane {

inline constexpr int kTipCount = 24;

// Tip n (1 to 24), exactly as the editor has always written it.
QString TipText(int n);

class TipsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TipsWindow(QWidget *parent = nullptr);

    // Draws a tip from 1 to 24 and shows it with its number ("Tip # 7").
    void ShowRandomTip();
    int tipNumber() const { return tip_; }

    QLabel *label(const QString &name) const;
    QTextEdit *tipBox() const;
    QPushButton *button(const QString &name) const;

private:
    Form form_;
    int tip_ = 0;
};

// "Tarvane Tips...": the tips window, modally.
void ShowTips();

} // namespace tarvane
