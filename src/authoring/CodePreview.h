#pragma once
// The read-only window behind every wizard's Preview button (frmPreview).

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tarvane {

class CodePreview : public QDialog {
    Q_OBJECT
public:
    explicit CodePreview(QWidget *parent = nullptr);

    // Caption: the application title, two blanks and title.
    void setPreview(const QString &text, const QString &title);

    QPlainTextEdit *txtPreview() const { return txtPreview_; }
    QPushButton *cmdDone() const { return cmdDone_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *txtPreview_;
    QPushButton *cmdDone_;
};

// Shows text under "Tarvane Web Editor  " + title and returns when the user has closed it.
void ShowCodePreview(const QString &text, const QString &title);

} // namespace tarvane
