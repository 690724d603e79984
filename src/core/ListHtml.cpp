#include "core/ListHtml.h"

#include "core/TextHelpers.h"

namespace tarvane {

namespace {

QString Tag(const QString &name) {
    return QStringLiteral("<") + name + QStringLiteral(">");
}

} // namespace

QString ListHtml(const QString &lines, const QString &container, const QString &item) {
    QString body = TrimBlanks(lines);
    body.replace(QStringLiteral("\n"), QStringLiteral("\n") + Tag(item));
    body.prepend(Tag(item));
    if (container.isEmpty())
        return body;
    return Tag(container) + NewLine + body + NewLine + Tag(QStringLiteral("/") + container);
}

DefinitionList DefinitionListHtml(const QString &lines, TagCase tagCase) {
    const auto inCase = [tagCase](const char *tag) {
        return InTagCase(QString::fromLatin1(tag), tagCase);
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

} // namespace tarvane
