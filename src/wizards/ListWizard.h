#pragma once
// The list wizard (frmList): items taken from the selection's lines and typed in, a kind
// of list with its numbering or bullet type and an optional heading.

#include "core/ListHtml.h"
#include "platform/FormTable.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tarvane {

class ListWizard : public QDialog {
    Q_OBJECT
public:
    // lines: the selection's text, whose lines become the first items.
    explicit ListWizard(const QString &lines, QWidget *parent = nullptr);

    ListOptions options() const;
    // Choosing a kind: its type list refilled (item 0 chosen), or the type hidden.
    void ChooseKind(ListKind kind);
    // "&Add Item": a non-empty new item goes to the end; the box empties and keeps the focus.
    void AddItem();
    // "&Delete Item": the selected item goes.
    void DeleteItem();
    // After Ok: the list in place of the selection.
    void apply() const;

private:
    Form form_;
    ListKind kind_ = ListKind::Bulleted;
    QLabel *lblType_;
    QComboBox *cmbType_;
    QListWidget *lstList_;
    QLineEdit *txtList_;
};

// The selection's lines as the wizard's first items: none for a selection that is blank,
// else one per line feed and the rest, each without the carriage return that ends it.
QStringList SelectionItems(const QString &selection);

// Shows the wizard modally over the active document and inserts the list on Ok.
void RunListWizard();

} // namespace tarvane
