#include "editor/TagInsertion.h"

#include "editor/ColoringState.h"
#include "core/Rtf.h"
#include "core/RtfCutting.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "editor/BoxColors.h"
#include "editor/Colorize.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"

namespace tarvane {

namespace {

// How the new rich text of the selection is joined from its pieces.
enum class Splice {
    Replace,    // opening piece of the text + "}"
    TextBefore, // opening piece of the text + middle piece of the selection + "}"
    TagBefore,  // opening piece of the tag + closing piece of the selection
    Wrap,       // opening piece of the tag + middle piece of the selection + closing tag
};

QString Fragment(const QString &text) {
    QString rtf = text;
    return ColorizeFragment(rtf);
}

// The selection as complete content. The box gives a selection without a final paragraph
// mark, so its tail piece (six characters shorter) is cut from this form, which has one.
QString SelectionAsComplete(RichTextBox *box) {
    return WriteRtf(box->Styled(box->SelStart(), box->SelLength()), box->BoxFont(),
                    RtfExtent::Complete);
}

QString SplicedRtf(RichTextBox *box, Splice how, const QString &opening, const QString &closing) {
    const QString head = RtfOpeningPiece(Fragment(opening));
    switch (how) {
    case Splice::Replace:
        return head + QStringLiteral("}");
    case Splice::TextBefore:
        return head + RtfMiddlePiece(box->SelRTF()) + QStringLiteral("}");
    case Splice::TagBefore:
        return head + RtfClosingPiece(SelectionAsComplete(box));
    case Splice::Wrap:
        break;
    }
    return head + RtfMiddlePiece(box->SelRTF()) + RtfClosingPiece(Fragment(closing));
}

int BoxLength(const QString &text) {
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return static_cast<int>(normal.size());
}

void Insert(RichTextBox *box, const QString &plain, Splice how, const QString &opening,
            const QString &closing = QString()) {
    if (!box)
        return;
    if (!Coloring().ColoredView) {
        box->SetSelText(plain);
        return;
    }
    const int first = box->SelStart();
    const StyledText selection = box->Styled(first, box->SelLength());
    box->SetSelRTF(SplicedRtf(box, how, opening, closing));
    if (how != Splice::Replace && !selection.text.isEmpty())
        // In a wrap the selection's colour switches refer to the new tag's colour table,
        // which holds black and the tag colour only: any other colour comes back here.
        ApplyStyledColors(box, first + BoxLength(opening), selection);
}

QString Tag(const QString &inside) {
    return QStringLiteral("<") + inside + QStringLiteral(">");
}

} // namespace

bool UseUppercaseTags() {
    return Settings().ReadSetting(setting::Uppercase);
}

TagCase PreferredTagCase() {
    return UseUppercaseTags() ? TagCase::Upper : TagCase::Lower;
}

QString InPreferredCase(const QString &text) {
    return InTagCase(text, PreferredTagCase());
}

RichTextBox *InsertionTarget() {
    DocumentWindow *window = ActiveDocument();
    return window ? window->txtHtml() : nullptr;
}

void InsertTagBefore(const QString &tag) {
    RichTextBox *box = InsertionTarget();
    if (!box)
        return;
    const QString open = Tag(InPreferredCase(tag));
    Insert(box, open + box->SelText(), Splice::TagBefore, open);
}

void WrapInTag(const QString &tag) {
    WrapInTagPair(tag, tag);
}

void WrapInTagPair(const QString &opening, const QString &closing) {
    RichTextBox *box = InsertionTarget();
    if (!box)
        return;
    const QString open = Tag(InPreferredCase(opening));
    const QString close = Tag(QStringLiteral("/") + InPreferredCase(closing));
    Insert(box, open + box->SelText() + close, Splice::Wrap, open, close);
}

void WrapSelection(const QString &opening, const QString &closing) {
    RichTextBox *box = InsertionTarget();
    if (!box)
        return;
    Insert(box, opening + box->SelText() + closing, Splice::Wrap, opening, closing);
}

void ReplaceSelection(const QString &text) {
    Insert(InsertionTarget(), text, Splice::Replace, text);
}

void InsertBeforeSelection(const QString &text) {
    RichTextBox *box = InsertionTarget();
    if (!box)
        return;
    Insert(box, text + box->SelText(), Splice::TextBefore, text);
}

} // namespace tarvane
