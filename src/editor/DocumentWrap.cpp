/*
 * Puts ready-made text around or into a document and colours only the text it added. For the
 * templates, the signature block is made from the settings and the clock, goes into the template's
 * pieces, and reaches the active window's box through WrapDocumentText. Without an active window
 * the template commands do nothing.
 */
#include "editor/DocumentWrap.h"

#include "core/FramesHtml.h"
#include "core/InsertTexts.h"
#include "core/SettingsStore.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "editor/TagInsertion.h"
#include "platform/Clock.h"

namespace tarvane {

namespace {

// The text as the box holds it: one character per line break.
QString BoxText(QString text) {
    // Pairs go first: "a\r\nb" becomes "a\nb". Were single returns replaced first, the same text
    // would end up with two line breaks, and the lengths taken from it would be too large.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void ColorNewText(RichTextBox *box, int first, int length) {
    if (length <= 0)
        return;
    if (Coloring().ColoredView)
        RecolorRange(box, first, length);
    else
        box->ColorRanges({{first, length}}, Qt::black);
}

} // namespace

void WrapDocumentText(RichTextBox *box, const WrapPieces &pieces) {
    if (!box)
        return;
    const QString before = BoxText(pieces.before);
    const QString after = BoxText(pieces.after);
    // Read before WrapText, after which the box's length would include the new pieces too.
    const int oldLength = box->TextLength();
    box->WrapText(before, after);
    ColorNewText(box, 0, int(before.size()));
    // The second piece starts behind the first and the old text: with 10 characters before, 50 old
    // and 5 after, the coloured ranges are 0 to 10 and 60 to 65, ends excluded.
    ColorNewText(box, int(before.size()) + oldLength, int(after.size()));
    box->SetSelection(0, 0);
}

void OpenTextInNewDocument(const QString &text) {
    DocumentWindow *window = NewDocument();
    if (!window)
        return;
    RichTextBox *box = window->txtHtml();
    box->SetText(text);
    // The length comes from the box and not from the text, where a "\r\n" counts as two characters
    // but as one in the box.
    ColorNewText(box, 0, box->TextLength());
    box->SetSelection(0, 0);
}

QString CurrentDateTimeText() {
    DateTimeFormat format;
    format.dateOnly = ReadSetting(setting::DateOnly);
    format.clock = ReadSetting(setting::Clock);
    format.dateStyle = ReadSetting(setting::DateStyle);
    return DateTimeText(Clock().Now(), format);
}

QString CurrentSignatureBlock() {
    SignatureOptions options;
    options.includePersonal = ReadSetting(setting::IncludePersonal);
    options.name = ReadSetting(setting::PersonalName);
    options.email = ReadSetting(setting::PersonalEmail);
    options.created = CurrentDateTimeText();
    options.updated = CurrentDateTimeText();
    return SignatureBlock(options, PreferredTagCase());
}

void InsertPageTemplate() {
    if (DocumentWindow *window = ActiveDocument())
        WrapDocumentText(window->txtHtml(),
                         PageTemplatePieces(CurrentSignatureBlock(), PreferredTagCase()));
}

void InsertFramesTemplate() {
    if (DocumentWindow *window = ActiveDocument())
        WrapDocumentText(window->txtHtml(),
                         FramesTemplatePieces(CurrentSignatureBlock(), PreferredTagCase()));
}

} // namespace tarvane
