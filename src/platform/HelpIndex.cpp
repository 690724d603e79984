/*
 * Finds the help page, reads its text and takes a contents list and a sorted keyword list from it
 * with regular expressions. HelpFilePath decides which copy is used, and both the URL and the text
 * are derived from its answer. ParseHelpIndex works on the text handed to it, and the look-ups
 * then search the resulting lists from the start.
 */
#include "platform/HelpIndex.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

#ifndef TARVANE_DATA_DIR
#define TARVANE_DATA_DIR ""
#endif

// The help file is also built into the program; the resources live in a static library,
// so they are registered by hand before the first look-up.
static void RegisterBuiltInResources() {
    // The macro declares a function, so it has to be used outside any namespace, or the name would
    // not link.
    Q_INIT_RESOURCE(resources);
}

namespace tarvane {

namespace {

const char kBuiltInHelp[] = ":/help/tarvhelp.html";

QString PlainText(const QString &html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// The captures are the heading level, the anchor and the title; \1 makes the closing tag match the
// opening level. A heading without the empty named anchor right at its start is left out.
QList<HelpTopic> ParseTopics(const QString &html) {
    static const QRegularExpression heading(
        QStringLiteral(R"re(<h([12])[^>]*>\s*<a\s+name="([^"]+)"\s*>\s*</a>(.*?)</h\1\s*>)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<HelpTopic> topics;
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        topics.append({PlainText(match.captured(3)), match.captured(2)});
    }
    return topics;
}

QList<HelpKeyword> ParseKeywords(const QString &html) {
    static const QRegularExpression meta(
        QStringLiteral(R"re(<meta\s+name="help-keyword"\s+content="([^"]*)"\s*/?>)re"),
        QRegularExpression::CaseInsensitiveOption);
    QList<HelpKeyword> keywords;
    for (auto it = meta.globalMatch(html); it.hasNext();) {
        // Entities are decoded before the "#" is looked for, since one such as &#39; holds a "#"
        // itself. Content "C##csharp" gives the keyword "C#" and the anchor "csharp"; an entry
        // with nothing before its last "#" is dropped.
        const QString content = PlainText(it.next().captured(1));
        const int hash = content.lastIndexOf('#');
        if (hash > 0)
            keywords.append({content.left(hash).trimmed(), content.mid(hash + 1).trimmed()});
    }
    // The sort is stable, so keywords that differ only in case stay in file order and AnchorFor
    // returns the one that comes first in the file.
    std::stable_sort(keywords.begin(), keywords.end(), [](const auto &a, const auto &b) {
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    });
    return keywords;
}

} // namespace

QString HelpIndex::AnchorFor(const QString &keyword) const {
    const QString wanted = keyword.trimmed();
    for (const HelpKeyword &entry : keywords)
        if (entry.keyword.compare(wanted, Qt::CaseInsensitive) == 0)
            return entry.anchor;
    return QString();
}

bool HelpIndex::HasTopic(const QString &anchor) const {
    return std::any_of(topics.begin(), topics.end(),
                       [&](const HelpTopic &topic) { return topic.anchor == anchor; });
}

QString HelpIndex::TitleOf(const QString &anchor) const {
    for (const HelpTopic &topic : topics)
        if (topic.anchor == anchor)
            return topic.title;
    return QString();
}

HelpIndex ParseHelpIndex(const QString &html) {
    return {ParseTopics(html), ParseKeywords(html)};
}

QString HelpFilePath() {
    const QString besideProgram =
        QCoreApplication::applicationDirPath() + QStringLiteral("/help/tarvhelp.html");
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    // Installed under the prefix the program itself sits in (a package puts it under /usr
    // whatever prefix the build was configured with).
    const QString underPrefix = QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../share/tarvane-web-editor/help/tarvhelp.html");
    // The canonical path has no ".." left in it: /usr/bin/../share becomes /usr/share.
    if (QFileInfo::exists(underPrefix))
        return QFileInfo(underPrefix).canonicalFilePath();
    const QString installed = QStringLiteral(TARVANE_DATA_DIR "/help/tarvhelp.html");
    if (QString(TARVANE_DATA_DIR).size() > 0 && QFileInfo::exists(installed))
        return installed;
    RegisterBuiltInResources();
    return QString::fromLatin1(kBuiltInHelp);
}

QUrl HelpFileUrl() {
    const QString path = HelpFilePath();
    // A resource path needs the qrc scheme: ":/help/tarvhelp.html" becomes
    // "qrc:/help/tarvhelp.html".
    if (path.startsWith(':'))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

QString ReadHelpFile() {
    QFile file(HelpFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace tarvane
