#include "editor/Colorize.h"

#include "app/ColoringState.h"
#include "app/MainFrame.h"
#include "core/Rtf.h"
#include "core/TagColoring.h"
#include "editor/RichTextBox.h"

#include <QTextBlock>
#include <QTextCursor>

namespace tarvane {

TagColor CurrentTagColor() {
    const ColoringState &s = Coloring();
    return TagColor{s.TagColorRed, s.TagColorGreen, s.TagColorBlue};
}

QString PlainTextRtf(const QString &text) {
    StyledText styled;
    styled.text = text;
    styled.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    styled.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    styled.colors.assign(styled.text.size(), 0);
    MainFrame *frame = Frame();
    const RtfFont font = frame ? frame->txtTag()->BoxFont() : RtfFont{};
    return WriteRtf(styled, font, RtfExtent::Complete);
}

QString ColorizeFragment(QString &text) {
    text = ColorTags(PlainTextRtf(text), CurrentTagColor());
    return text;
}

void SetSelectionRange(RichTextBox *box, int first, int length) {
    if (box)
        box->SetSelection(first, length);
}

void SelectCurrentLine(RichTextBox *box) {
    if (!box)
        return;
    const QTextBlock block = box->textCursor().block();
    const int start = block.position();
    const int end = start + block.length() - 1; // up to, not including, the line break
    box->SetSelection(end, start - end);
}

} // namespace tarvane
