#pragma once
// The URL wizard's rules: an address composed from its parts.

#include <QString>
#include <QStringList>

namespace tarvane {

struct UrlParts {
    QString resource = QStringLiteral("http://");
    QString server;
    QString port;
    QString directory;
    QString file;
    QString target;
};

// The resources the wizard offers, in the list's sorted order.
QStringList UrlResources();

// "news:", "newsrc:" and "mailto:" in any case: an address made of the resource and the
// server field alone. Every other text, also one typed by the user, is a standard resource.
bool IsSpecialResource(const QString &resource);

// The captions and visibility of the fields for a resource.
struct UrlFieldLayout {
    QString serverLabel;     // "Server:", "Group:" or "Address:"
    bool showDetails = true; // port, directory, file and target
    friend bool operator==(const UrlFieldLayout &, const UrlFieldLayout &) = default;
};
UrlFieldLayout AdjustUrlFields(const QString &resource);

// The address of the parts. A standard resource gets the server, ":" and the port, a "/"
// after a server, the directory and "/", the file and "#" and the target; slashes the user
// typed are kept as they are.
QString ComposeUrl(const UrlParts &parts);

} // namespace tarvane
