#pragma once
// frmPrinting: the small window that says what is being printed while the pages go out.
// It stays on top, has no buttons and cannot be closed by the user; it is redrawn before
// every page, since printing holds the user-interface thread until the last page.

#include "platform/FormTable.h"

#include <QWidget>

class QLabel;

namespace tarvane {

class PrintingWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintingWindow(QWidget *parent = nullptr);

    // The document's caption (its path or its untitled name).
    void setDocument(const QString &caption);
    // "Copy: i of n", "Page: j"; shows the window and redraws it at once.
    void showProgress(int copy, int copies, int page);

    QLabel *label(const QString &name) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Form form_;
};

} // namespace tarvane
