/*
 * Turns the selected text into list markup and puts the result where the selection was. Both list
 * commands read the selection, let a core helper build the complete HTML, and pass it to
 * InsertWholeFragment, which does nothing when there is no target box.
 */
#include "authoring/Lists.h"

#include "core/ListHtml.h"
#include "core/TextHelpers.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/RichTextBox.h"
#include "editor/TagInsertion.h"
#include "platform/MessageService.h"

namespace tarvane {

namespace {

QString SelectedText() {
    RichTextBox *box = InsertionTarget();
    return box ? box->SelText() : QString();
}

} // namespace

void InsertWholeFragment(const QString &html) {
    RichTextBox *box = InsertionTarget();
    if (!box)
        return;
    if (Coloring().ColoredView) {
        QString rtf = html;
        box->SetSelRTF(ColorizeFragment(rtf));
    } else {
        box->SetSelText(html);
    }
}

void InsertList(const QString &container, const QString &item) {
    InsertWholeFragment(
        ListHtml(SelectedText(), InPreferredCase(container), InPreferredCase(item)));
}

void InsertDefinitionList() {
    if (!InsertionTarget())
        return;
    // The fragment goes in even when terms and definitions do not pair up; the warning comes
    // afterwards, so the user sees it with the inserted list already in the text.
    const DefinitionList list = DefinitionListHtml(SelectedText(), PreferredTagCase());
    InsertWholeFragment(list.html);
    if (!list.matched)
        Messages().MsgBox(QStringLiteral("The number of terms does not match") + NewLine +
                              QStringLiteral("the number of definitions."),
                          MsgButtons::Ok, MsgIcon::Question,
                          QStringLiteral("Definition List Error."));
}

} // namespace tarvane
