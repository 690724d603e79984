#include "authoring/Lists.h"

#include "app/ColoringState.h"
#include "authoring/TagInsertion.h"
#include "core/TextHelpers.h"
#include "editor/Colorize.h"
#include "editor/RichTextBox.h"
#include "platform/MessageService.h"

namespace tarvane {

namespace {

QString Tag(const QString &name) {
    return QStringLiteral("<") + name + QStringLiteral(">");
}

void InsertWhole(const QString &html) {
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

QString SelectedText() {
    RichTextBox *box = InsertionTarget();
    return box ? box->SelText() : QString();
}

} // namespace

QString TrimBlanks(const QString &text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

QString ListHtml(const QString &lines, const QString &container, const QString &item) {
    QString body = TrimBlanks(lines);
    body.replace(QStringLiteral("\n"), QStringLiteral("\n") + Tag(item));
    body.prepend(Tag(item));
    if (container.isEmpty())
        return body;
    return Tag(container) + NewLine + body + NewLine + Tag(QStringLiteral("/") + container);
}

DefinitionList DefinitionListHtml(const QString &lines, bool uppercase) {
    const auto inCase = [uppercase](const char *tag) {
        const QString text = QString::fromLatin1(tag);
        return uppercase ? text.toUpper() : text;
    };
    const QString body = TrimBlanks(lines);
    QString out;
    out.reserve(body.size() + 64);
    int definitions = 0, terms = 0;
    for (const QChar c : body) {
        out.append(c);
        if (c != u'\n')
            continue;
        const bool definition = (definitions + terms) % 2 == 0;
        out.append(inCase(definition ? "<dd>" : "<dt>"));
        (definition ? definitions : terms) += 1;
    }
    DefinitionList list;
    list.html = inCase("<dl>") + NewLine + inCase("<dt>") + out + NewLine + inCase("</dl>");
    list.matched = definitions != 0 && definitions != terms;
    return list;
}

void InsertList(const QString &container, const QString &item) {
    InsertWhole(ListHtml(SelectedText(), InPreferredCase(container), InPreferredCase(item)));
}

void InsertDefinitionList() {
    if (!InsertionTarget())
        return;
    const DefinitionList list = DefinitionListHtml(SelectedText(), UseUppercaseTags());
    InsertWhole(list.html);
    if (!list.matched)
        Messages().MsgBox(QStringLiteral("The number of terms does not match") + NewLine +
                              QStringLiteral("the number of definitions."),
                          MsgButtons::Ok, MsgIcon::Question,
                          QStringLiteral("Definition List Error."));
}

} // namespace tarvane
