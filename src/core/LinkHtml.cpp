/*
 * Puts together the anchor elements for links and targets, passing only the fixed markup through
 * InTagCase and adding names, addresses and texts as given.
 */
#include "core/LinkHtml.h"

namespace tarvane {

namespace {

QString Cased(const char *text, TagCase tagCase) {
    return InTagCase(QString::fromLatin1(text), tagCase);
}

} // namespace

QString BuildHyperlink(const HyperlinkOptions &options, TagCase tagCase) {
    const bool more = options.showOptions;
    QString html = Cased("<a href=\"", tagCase) + options.link;
    // This piece begins with the quote that closes href, and the line after it closes whichever
    // attribute came last.
    if (more && !options.target.isEmpty())
        html += Cased("\" target=\"", tagCase) + options.target;
    html += QStringLiteral("\">");
    if (more && !options.image.isEmpty())
        html += Cased("<img src=\"", tagCase) + options.image + QStringLiteral("\">");
    html += options.text + Cased("</a>", tagCase);
    // The bold tags go on last so that they enclose the finished anchor, image included.
    if (more && options.bold)
        html = Cased("<b>", tagCase) + html + Cased("</b>", tagCase);
    return html;
}

QString TargetAnchor(const QString &name, const QString &text, TagCase tagCase) {
    return Cased("<a name=\"", tagCase) + name + QStringLiteral("\">") + text +
           Cased("</a>", tagCase);
}

QString LocalLinkAnchor(const QString &name, const QString &text, TagCase tagCase) {
    return Cased("<a href=\"#", tagCase) + name + QStringLiteral("\">") + text +
           Cased("</a>", tagCase);
}

} // namespace tarvane
