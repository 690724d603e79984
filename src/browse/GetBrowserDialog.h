#pragma once
// The browser dialog `frmGetBrowser` of the preferences: adds a browser to the list, or
// edits one row of it. Nothing is stored until the preferences' "&Ok".

#include "platform/FormTable.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarvane {

struct BrowserRow;

// A row of the preferences' browser list: name, "Location", "Reload".
QTreeWidgetItem *AddBrowserListRow(QTreeWidget *list, const BrowserRow &row);
BrowserRow BrowserListRow(const QTreeWidgetItem *item);
void SetBrowserListRow(QTreeWidgetItem *item, const BrowserRow &row);

class GetBrowserDialog : public QDialog {
    Q_OBJECT
public:
    // Adding mode: empty fields, "Auto reload browser (Use DDE)." ticked.
    explicit GetBrowserDialog(QTreeWidget *list, QWidget *parent = nullptr);
    // Editing mode: the fields show the row, which "&Ok" changes.
    GetBrowserDialog(QTreeWidget *list, QTreeWidgetItem *row, QWidget *parent = nullptr);

    // "&Ok": refuses an empty name or location, else changes the list and closes.
    void accept() override;

private:
    void build();
    void browse();

    Form form_;
    QTreeWidget *list_;
    QTreeWidgetItem *editing_ = nullptr;
    QLineEdit *txtName_ = nullptr;
    QLineEdit *txtLocation_ = nullptr;
    QCheckBox *chkDDE_ = nullptr;
};

} // namespace tarvane
