/*
 * Turns lines or separate items into HTML lists. The quick lists work on one string and insert a
 * tag after each line break, while the wizard's list is assembled from an options struct, with its
 * type letter looked up by kind and index.
 */
#include "core/ListHtml.h"

#include "core/TextHelpers.h"

namespace tarvane {

namespace {

QString Tag(const QString &name) {
    return QStringLiteral("<") + name + QStringLiteral(">");
}

} // namespace

// The replacement tags every line but the first, which gets its tag from the prepend: two lines a
// and b with the item li both end up starting with that tag. Empty lines in between are tagged
// too.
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
        // The first line is a term whose tag is added after the loop, so the first line break
        // opens a definition, the second a term, and so on.
        const bool definition = (definitions + terms) % 2 == 0;
        out.append(inCase(definition ? "<dd>" : "<dt>"));
        (definition ? definitions : terms) += 1;
    }
    DefinitionList list;
    list.html = inCase("<dl>") + NewLine + inCase("<dt>") + out + NewLine + inCase("</dl>");
    // The first term is not counted, so a complete list has one definition more than terms. Four
    // lines give 2 and 1 and match; three give 1 and 1 and do not; a single line gives no
    // definition and does not match either.
    list.matched = definitions != 0 && definitions != terms;
    return list;
}

QStringList ListTypeNames(ListKind kind) {
    switch (kind) {
    case ListKind::Bulleted:
        return {QStringLiteral("Default"), QStringLiteral("Disc"), QStringLiteral("Circle"),
                QStringLiteral("Square")};
    case ListKind::Ordered:
        return {QStringLiteral("Default"),     QStringLiteral("A,B,C..."),
                QStringLiteral("a,b,c..."),    QStringLiteral("I,II,III..."),
                QStringLiteral("i,ii,iii..."), QStringLiteral("1,2,3...")};
    case ListKind::Definition:
    case ListKind::Plain:
        break;
    }
    return {};
}

QString ListTypeLetter(ListKind kind, int type) {
    // Both tables follow the order of ListTypeNames, and the bounds tested below are their
    // lengths, so a new type means changing all three.
    static const char *const bullets[] = {"", "DISC", "CIRCLE", "SQUARE"};
    static const char *const numbers[] = {"", "A", "a", "I", "i", "1"};
    if (kind == ListKind::Bulleted && type >= 0 && type < 4)
        return QString::fromLatin1(bullets[type]);
    if (kind == ListKind::Ordered && type >= 0 && type < 6)
        return QString::fromLatin1(numbers[type]);
    return {};
}

QString BuildListHtml(const ListOptions &options, TagCase tagCase) {
    const bool upper = tagCase == TagCase::Upper;
    const auto cased = [tagCase](const char *text) {
        return InTagCase(QString::fromLatin1(text), tagCase);
    };
    // The opening tag is left without its closing bracket until the type attribute has had its
    // chance to be added.
    QString open, close;
    switch (options.kind) {
    case ListKind::Ordered:
        open = cased("<ol"), close = cased("</ol>");
        break;
    case ListKind::Bulleted:
        open = cased("<ul"), close = cased("</ul>");
        break;
    case ListKind::Definition:
        open = cased("<dl"), close = cased("</dl>");
        break;
    case ListKind::Plain:
        open = cased("<ul plain"), close = cased("</ul>");
        break;
    }
    const QString letter = ListTypeLetter(options.kind, options.type);
    if (!letter.isEmpty()) {
        const bool keepsUpper = letter == u"A" || letter == u"I";
        open += cased(" type=\"") + (upper || keepsUpper ? letter : letter.toLower()) +
                QLatin1Char('"');
    }
    open += QLatin1Char('>');
    const bool lineAfterOpen = options.kind != ListKind::Definition && (upper || letter != u"I");
    QString html = open + (lineAfterOpen ? NewLine : QString());
    if (!options.heading.isEmpty())
        html += cased("<lh>") + options.heading + cased("</lh>") + NewLine;
    for (const QString &item : options.items) {
        // An item of a definition list is the term, and the definition after it is left empty.
        if (options.kind == ListKind::Definition)
            html += cased("<dt>") + item + cased("<dd>") + NewLine;
        else
            html += cased("<li>") + item + NewLine;
    }
    return html + close + NewLine;
}

} // namespace tarvane
