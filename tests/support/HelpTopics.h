#pragma once
// What the help tests and the help's picture maker share: the wizards each opens by its
// command, with the anchor of its topic (which is also its picture's name), and a topic's
// plain text.

#include <QString>
#include <QTextDocumentFragment>

#include <iterator>

namespace tarvane::test {

struct WizardTopic {
    const char *command;
    const char *anchor;
};

inline constexpr WizardTopic kWizardTopics[] = {
    {"mnuInsertColor", "color-code"},       {"mnuToolsJavaScroll", "scrolling-text"},
    {"mnuToolsJavaClock", "text-box-clock"}, {"mnuToolsDocument", "page-wizard"},
    {"mnuToolsFrame", "frame-wizard"},      {"mnuToolsURL", "url-wizard"},
    {"mnuToolsList", "list-wizard"},        {"mnuToolsImage", "inline-image"},
    {"mnuToolsRemote", "remote-hyperlink"}, {"mnuToolsLocal", "local-hyperlink"},
    {"mnuToolsTarget", "target-wizard"},
};

// The plain text of the topic with this anchor: from its heading to the next topic's.
inline QString TopicText(const QString &html, const QString &anchor) {
    const qsizetype start = html.indexOf(QStringLiteral("<a name=\"%1\"></a>").arg(anchor));
    if (start < 0)
        return QString();
    const qsizetype end = html.indexOf(QStringLiteral("<h2"), start);
    return QTextDocumentFragment::fromHtml(html.mid(start, end < 0 ? -1 : end - start))
        .toPlainText()
        .simplified();
}

} // namespace tarvane::test
