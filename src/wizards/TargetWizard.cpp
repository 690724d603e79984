/*
 * Asks for one name and turns the selection into either a named anchor or a link to that name
 * within the page. The AnchorKind given to the constructor decides the captions, the object names
 * and the help topic, and apply() uses it again to choose the anchor. Both kinds load and save
 * their names in the same remembered section, so a name entered for a target is offered when
 * linking to it.
 */
#include "wizards/TargetWizard.h"

#include "core/LinkHtml.h"
#include "core/RememberedEntries.h"
#include "core/SettingsStore.h"
#include "editor/RichTextBox.h"
#include "editor/TagInsertion.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"
#include "wizards/PageFields.h"

#include <QComboBox>
#include <QLayout>
#include <QPushButton>

namespace tarvane {

namespace {

// The name of the combo box differs per kind, so it is passed in and used both for the box and for
// the label that refers to it.
FormTable NameForm(const QString &list) {
    return {
        {FormKind::Column, "layName", {}, InOrder()},
        {FormKind::Row, "layField", {}, InOrder(), "layName"},
        {FormKind::Label, {}, "Target Name:", InOrder(), "layField", list},
        {FormKind::ComboBox, list, {}, InOrder(1), "layField"},
        {FormKind::Row, "layButtons", {}, InOrder(), "layName"},
        {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
        {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
        {FormKind::CommandButton, "cmdOk", "&Ok", InOrder(), "layButtons"},
        {FormKind::CommandButton, "Cancel", "&Cancel", InOrder(), "layButtons"},
    };
}

} // namespace

TargetWizard::TargetWizard(AnchorKind kind, QWidget *parent)
    : QDialog(parent ? parent : MainWindow()), kind_(kind) {
    const bool target = kind == AnchorKind::Target;
    setObjectName(target ? QStringLiteral("frmTarget") : QStringLiteral("frmLocal"));
    setWindowTitle(target ? QStringLiteral("Target Wizard.") : QStringLiteral("Local Hyperlink."));
    setWindowFlags(kDialogFlags);
    const QString list = target ? QStringLiteral("cboTarget") : QStringLiteral("cboLocal");
    form_.build(this, NameForm(list));

    names_ = form_.get<QComboBox>(list);
    PrepareRememberedList(names_, LoadRememberedEntries(setting::LocalHyperlinkItem.section()));
    // Has to follow PrepareRememberedList(), which sets a minimum width of 240.
    names_->setMinimumWidth(220);

    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this, [target] {
        ShowHelpTopic(target ? QStringLiteral("Target Wizard")
                             : QStringLiteral("Local Hyperlink Wizard"));
    });
    auto *cmdOk = form_.get<QPushButton>("cmdOk");
    cmdOk->setDefault(true);
    cmdOk->setAutoDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(form_.get<QPushButton>("Cancel"), &QPushButton::clicked, this, &QDialog::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainWindow(this);
}

QString TargetWizard::name() const {
    return names_->currentText();
}

void TargetWizard::apply() const {
    const bool target = kind_ == AnchorKind::Target;
    const QString anchorName = name();
    // An empty name leaves early, so it never reaches the remembered list.
    if (anchorName.isEmpty()) {
        WrapInTagPair(target ? QStringLiteral("a name=\"\"") : QStringLiteral("a href=\"#\""),
                      QStringLiteral("a"));
        return;
    }
    ChangeSettings([&](SettingsEdit &edit) {
        AddRememberedEntry(edit, setting::LocalHyperlinkItem.section(), anchorName);
    });
    RichTextBox *box = InsertionTarget();
    const QString text = box ? box->SelText() : QString();
    const TagCase tagCase = PreferredTagCase();
    // With the name "top", a target gets the name top and a local link the address #top, each
    // around the selected text; without an insertion target that text is empty.
    ReplaceSelection(target ? TargetAnchor(anchorName, text, tagCase)
                            : LocalLinkAnchor(anchorName, text, tagCase));
}

namespace {

void RunNameWizard(AnchorKind kind) {
    // Checked first so that the dialog does not open when there is nowhere to insert.
    if (!InsertionTarget())
        return;
    TargetWizard wizard(kind);
    if (ModalDialogs().Run(wizard) == QDialog::Accepted)
        wizard.apply();
}

} // namespace

void RunTargetWizard() {
    RunNameWizard(AnchorKind::Target);
}

void RunLocalWizard() {
    RunNameWizard(AnchorKind::Local);
}

} // namespace tarvane
