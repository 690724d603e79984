/*
 * Lets the user put together an HTML list in a modal dialog and writes it to the active document.
 * RunListWizard() reads the selection before the dialog opens, SelectionItems() turns it into the
 * first items, and the buttons then change the widgets and kind_. Nothing is built while the user
 * edits: options() reads the widgets on demand, for Preview and again for apply(), so both make
 * the same BuildListHtml() call. The dialog only accepts or rejects; the insertion follows while
 * the wizard object is still alive.
 */
#include "wizards/ListWizard.h"

#include "authoring/CodePreview.h"
#include "authoring/Lists.h"
#include "core/TextHelpers.h"
#include "editor/RichTextBox.h"
#include "editor/TagInsertion.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tarvane {

namespace {

// The dialog as data: a row gives the kind, name, caption, place and, after the first, the
// container it goes in, which stands earlier in the table. The constructor looks controls up by
// these names, so a rename here needs the same change there.
const FormTable kListForm = {
    {FormKind::Column, "layList", {}, InOrder()},
    {FormKind::Row, "layTop", {}, InOrder(), "layList"},
    {FormKind::Frame, "fraType", "List Type", InOrder(), "layTop"},
    {FormKind::Column, "layType", {}, InOrder(), "fraType"},
    {FormKind::OptionButton, "optNum", "Ordered List", InOrder(), "layType"},
    {FormKind::OptionButton, "optBullet", "Bulleted List", InOrder(), "layType"},
    {FormKind::OptionButton, "optDef", "Definition List", InOrder(), "layType"},
    {FormKind::OptionButton, "optPlain", "Plain List", InOrder(), "layType"},
    {FormKind::Frame, "fraProperties", "List Properties", InOrder(1), "layTop"},
    {FormKind::Grid, "layProperties", {}, InOrder(), "fraProperties"},
    {FormKind::Label, "lblHead", "List Heading (Optional):", InCell(0, 0), "layProperties",
     "txtHead"},
    {FormKind::TextBox, "txtHead", {}, InCell(1, 0, 1, 2), "layProperties"},
    {FormKind::Label, "lblType", "Type:", InCell(2, 0), "layProperties", "cmbType"},
    {FormKind::DropDownList, "cmbType", {}, InCell(2, 1), "layProperties"},
    {FormKind::Frame, "fraItems", "List Items", InOrder(), "layList"},
    {FormKind::Grid, "layItems", {}, InOrder(), "fraItems"},
    {FormKind::Label, "Label1", "New Item:", InCell(0, 0), "layItems", "txtList"},
    {FormKind::TextBox, "txtList", {}, InCell(0, 1), "layItems"},
    {FormKind::CommandButton, "cmdAdd", "&Add Item", InCell(0, 2), "layItems"},
    {FormKind::ListBox, "lstList", {}, InCell(1, 0, 2, 2), "layItems"},
    {FormKind::CommandButton, "cmdDelete", "&Delete Item", InCell(1, 2), "layItems"},
    {FormKind::Row, "layButtons", {}, InOrder(), "layList"},
    {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
    {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdPreview", "&Preview", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdApply", "&Ok", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdCancel", "Cancel", InOrder(), "layButtons"},
};

const QString kPreviewTitle = QStringLiteral("List Preview.");

} // namespace

QStringList SelectionItems(const QString &selection) {
    if (TrimBlanks(selection).isEmpty())
        return {};
    // Blank lines inside or at the end are kept: "a\r\nb\n" splits into "a\r", "b" and "", and
    // comes out as "a", "b" and an empty third item.
    QStringList items = selection.split(QLatin1Char('\n'));
    for (QString &item : items) {
        if (item.endsWith(QLatin1Char('\r')))
            item.chop(1);
    }
    return items;
}

ListWizard::ListWizard(const QString &lines, QWidget *parent)
    : QDialog(parent ? parent : MainWindow()) {
    setObjectName(QStringLiteral("frmList"));
    setWindowTitle(QStringLiteral("List Wizard."));
    setWindowFlags(kDialogFlags);
    form_.build(this, kListForm);

    lblType_ = form_.get<QLabel>("lblType");
    cmbType_ = form_.get<QComboBox>("cmbType");
    lstList_ = form_.get<QListWidget>("lstList");
    txtList_ = form_.get<QLineEdit>("txtList");
    lstList_->addItems(SelectionItems(lines));
    lstList_->setMinimumSize(260, 120);
    cmbType_->setMinimumWidth(130);
    // The heading and the type sit at the top of their frame, however tall the kinds make it.
    form_.get<QGridLayout>("layProperties")->setRowStretch(3, 1);

    const std::pair<const char *, ListKind> kinds[] = {{"optNum", ListKind::Ordered},
                                                       {"optBullet", ListKind::Bulleted},
                                                       {"optDef", ListKind::Definition},
                                                       {"optPlain", ListKind::Plain}};
    for (const auto &[name, kind] : kinds) {
        // The lambda copies kind, since the local table is gone by the time a button is clicked.
        connect(form_.get<QRadioButton>(QString::fromLatin1(name)), &QRadioButton::clicked, this,
                [this, kind] { ChooseKind(kind); });
    }
    // setChecked() does not emit clicked, so ChooseKind() is called by hand to fill the type list
    // for the initial choice.
    form_.get<QRadioButton>("optBullet")->setChecked(true);
    ChooseKind(ListKind::Bulleted);

    connect(form_.get<QPushButton>("cmdAdd"), &QPushButton::clicked, this, &ListWizard::AddItem);
    connect(form_.get<QPushButton>("cmdDelete"), &QPushButton::clicked, this,
            &ListWizard::DeleteItem);
    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("List Wizard")); });
    connect(form_.get<QPushButton>("cmdPreview"), &QPushButton::clicked, this, [this] {
        ShowCodePreview(BuildListHtml(options(), PreferredTagCase()), kPreviewTitle);
    });
    connect(form_.get<QPushButton>("cmdApply"), &QPushButton::clicked, this, &QDialog::accept);
    connect(form_.get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
    // The dialog follows its layout's size hint, so it resizes itself when ChooseKind() shows or
    // hides the type.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainWindow(this);
}

void ListWizard::ChooseKind(ListKind kind) {
    kind_ = kind;
    const QStringList types = ListTypeNames(kind);
    lblType_->setVisible(!types.isEmpty());
    cmbType_->setVisible(!types.isEmpty());
    if (types.isEmpty())
        return;
    // Without the clear, the types of the previous kind would stay in front of the new ones.
    cmbType_->clear();
    cmbType_->addItems(types);
    cmbType_->setCurrentIndex(0);
}

void ListWizard::AddItem() {
    // Only truly empty text is refused; an item of blanks is added as typed.
    if (txtList_->text().isEmpty())
        return;
    lstList_->addItem(txtList_->text());
    txtList_->clear();
    txtList_->setFocus();
}

void ListWizard::DeleteItem() {
    const int row = lstList_->currentRow();
    // An item can be current without being selected, and the row is -1 when there is none, hence
    // the tests. takeItem() hands the item over to the caller, so it has to be deleted here.
    if (row >= 0 && lstList_->currentItem() && lstList_->currentItem()->isSelected())
        delete lstList_->takeItem(row);
}

ListOptions ListWizard::options() const {
    ListOptions options;
    options.kind = kind_;
    // isHidden() and not isVisible(): apply() runs after the dialog has closed, when no child is
    // visible any more, but only a type hidden by ChooseKind() counts as hidden. A kind without
    // types gives 0, whatever index the hidden list still has from the kind before.
    options.type = cmbType_->isHidden() ? 0 : cmbType_->currentIndex();
    options.heading = form_.get<QLineEdit>("txtHead")->text();
    for (int i = 0; i < lstList_->count(); ++i)
        options.items << lstList_->item(i)->text();
    return options;
}

void ListWizard::apply() const {
    InsertWholeFragment(BuildListHtml(options(), PreferredTagCase()));
}

void RunListWizard() {
    RichTextBox *box = InsertionTarget();
    // Without an insertion target the wizard does not open at all.
    if (!box)
        return;
    ListWizard wizard(box->SelText());
    if (ModalDialogs().Run(wizard) == QDialog::Accepted)
        wizard.apply();
}

} // namespace tarvane
