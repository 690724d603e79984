/*
 * Composes an address from the wizard's parts and picks the field captions to match. Layout and
 * composing ask the same test, blind to case, whether a resource takes the server field alone, so
 * the fields it hides are the ones left out of the address.
 */
#include "core/UrlParts.h"

using namespace Qt::StringLiterals;

namespace tarvane {

QStringList UrlResources() {
    return {QStringLiteral("file://"), QStringLiteral("ftp://"),   QStringLiteral("gopher://"),
            QStringLiteral("http://"), QStringLiteral("mailto:"),  QStringLiteral("news:"),
            QStringLiteral("newsrc:"), QStringLiteral("telnet://")};
}

bool IsSpecialResource(const QString &resource) {
    const QString upper = resource.toUpper();
    return upper == u"NEWS:"_s || upper == u"MAILTO:"_s || upper == u"NEWSRC:"_s;
}

UrlFieldLayout AdjustUrlFields(const QString &resource) {
    UrlFieldLayout layout{QStringLiteral("Server:"), !IsSpecialResource(resource)};
    const QString upper = resource.toUpper();
    if (upper == u"NEWS:"_s || upper == u"NEWSRC:"_s)
        layout.serverLabel = QStringLiteral("Group:");
    else if (upper == u"MAILTO:"_s)
        layout.serverLabel = QStringLiteral("Address:");
    return layout;
}

QString ComposeUrl(const UrlParts &parts) {
    QString url = parts.resource + parts.server;
    // Returning here keeps values still held in the hidden fields out of the address.
    if (IsSpecialResource(parts.resource))
        return url;
    if (!parts.port.isEmpty())
        url += u':' + parts.port;
    if (!parts.server.isEmpty())
        url += u'/';
    // Server host, port 80, directory docs, file a.htm and target top give host:80/docs/a.htm#top
    // after the resource.
    if (!parts.directory.isEmpty())
        url += parts.directory + u'/';
    if (!parts.file.isEmpty())
        url += parts.file;
    if (!parts.target.isEmpty())
        url += u'#' + parts.target;
    return url;
}

} // namespace tarvane
