/*
 * Converts browser entries between their stored text and their fields, reads and rewrites their
 * settings section, and builds the addresses, service names and messages of a preview. The field
 * readers rest on FindSeparators or on the same search for the first separator, and they answer a
 * malformed entry with a fallback value instead of an error. ReadBrowserEntries and
 * WriteBrowserRows work on whole sections, so the numbering of the keys is decided here and not by
 * the callers.
 */
#include "core/BrowserEntry.h"

#include "core/SettingsStore.h"
#include "core/TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

namespace tarvane {

namespace {

// The positions of the two separators; -1 where one is missing.
struct Separators {
    qsizetype first = -1;
    qsizetype second = -1;
};

// In "Web&$/opt/web&$Yes" first is 3 and second is 13, so the path is the 8 characters from 5 and
// the flag starts at 15. second is found only after first, so callers need to test second alone. A
// further "&$" stays part of the flag.
Separators FindSeparators(const QString &entry) {
    Separators s;
    s.first = entry.indexOf(kBrowserSeparator);
    if (s.first >= 0)
        s.second = entry.indexOf(kBrowserSeparator, s.first + kBrowserSeparator.size());
    return s;
}

} // namespace

QString BrowserName(const QString &entry) {
    const qsizetype first = entry.indexOf(kBrowserSeparator);
    return first < 0 ? QString() : entry.left(first);
}

QString BrowserPath(const QString &entry) {
    const Separators s = FindSeparators(entry);
    if (s.second < 0)
        return QString();
    const qsizetype start = s.first + kBrowserSeparator.size();
    return entry.mid(start, s.second - start);
}

bool BrowserUsesDde(const QString &entry) {
    const Separators s = FindSeparators(entry);
    if (s.second < 0)
        return false;
    return entry.mid(s.second + kBrowserSeparator.size()).toUpper() == QLatin1String("YES");
}

// Nothing is escaped: name and path must not hold "&$", because reading cuts at the first two.
QString FormatBrowserEntry(const QString &name, const QString &path, const QString &flag) {
    return name + kBrowserSeparator + path + kBrowserSeparator + flag;
}

// An entry with one separator, "Web&$/opt/web", becomes a row with that whole text as its name.
// Written back it is "Web&$/opt/web&$&$No", which then reads as the name "Web" and the path
// "/opt/web".
BrowserRow ParseBrowserRow(const QString &entry) {
    const Separators s = FindSeparators(entry);
    if (s.second < 0)
        return {entry, QString(), QStringLiteral("No")};
    const bool dde = entry.mid(s.second + kBrowserSeparator.size()) == QLatin1String("Yes");
    return {BrowserName(entry), BrowserPath(entry),
            dde ? QStringLiteral("Yes") : QStringLiteral("No")};
}

QStringList ReadBrowserEntries(const SettingsStore &store) {
    // The section is read once: a setting read at a time looks at the file each time.
    const SettingList section = store.ReadSection(setting::Browser.section());
    QHash<QString, QString> byKey; // as a lookup finds them: case-folded, the first one wins
    byKey.reserve(section.size());
    for (const SettingPair &pair : section)
        byKey.emplace(pair.first.toCaseFolded(), pair.second);
    // A missing key gives an empty text, just as an empty value does.
    const auto entry = [&](int i) { return byKey.value(setting::Browser(i).key().toCaseFolded()); };
    QStringList entries;
    if (entry(1).isEmpty())
        return entries;
    entries.reserve(section.size());
    // Other keys in the section count too and can leave empty texts at the end of the list, so
    // callers have to skip empty entries.
    for (int i = 1; i <= section.size(); ++i)
        entries << entry(i);
    return entries;
}

void WriteBrowserRows(SettingsEdit &edit, const QList<BrowserRow> &rows) {
    // The whole section goes, whatever it held (a hand-made "Browser7" too), so that no
    // old key comes back among the new ones.
    if (!edit.ReadSection(setting::Browser.section()).isEmpty())
        edit.DeleteSection(setting::Browser.section());
    // The number comes from i and not from the order of writing: three rows are written as
    // "Browser3", "Browser2", "Browser1", and i - 1 is the row's place in the list.
    for (qsizetype i = rows.size(); i >= 1; --i) {
        const BrowserRow &row = rows.at(i - 1);
        edit.WriteSetting(setting::Browser(int(i)),
                          FormatBrowserEntry(row.name, row.path, row.flag));
    }
}

QString DocumentFileUrl(const QString &path) {
    // A relative path is resolved against the current directory, and an empty one gives the root
    // directory. cleanPath works on the text alone, so "/tmp/x/../a.html" becomes "/tmp/a.html"
    // and the file need not exist.
    const QString absolute =
        path.isEmpty() ? QDir::rootPath() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
}

std::optional<QString> BrowserServiceName(const QString &programPath) {
    // Without a "/" lastIndexOf gives -1, so the cut starts at 0 and the whole text is the file
    // name.
    const QString fileName = programPath.mid(programPath.lastIndexOf(u'/') + 1);
    // The first dot counts: "my.viewer.sh" gives "my", and ".viewer" gives an empty name, not
    // nullopt.
    const qsizetype dot = fileName.indexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    return fileName.left(dot).toLower();
}

QString OpenUrlItem(const QString &url) {
    return TrimBlanks(url) + QStringLiteral(",,-1");
}

PreviewError InvalidArgumentError() {
    return {5, QStringLiteral("Invalid procedure call or argument")};
}

// The number is the same for each failed request; only the text tells them apart.
PreviewError DdeRequestError(const QString &busError) {
    return {285, busError};
}

QString BrowserNotFoundText(const QString &programPath) {
    return QStringLiteral("The file [") + programPath +
           QStringLiteral("] could not be found.  Please update your preferences.");
}

QString DdeAttemptsText(const QString &name, const QString &service) {
    // BrowserServiceName gives lower case, so "viewer" is shown as "VIEWER".
    const QString upper = service.toUpper();
    // "Echange" is the message's own spelling.
    return QStringLiteral("Tarvane Web Editor made 5 attempts but couldn't make a Dynamic Data "
                          "Echange link with ") +
           name + QStringLiteral(".") + NewLine + NewLine + QStringLiteral("Possible cause1: ") +
           upper + QStringLiteral(" displayed a prompt before opening.") + NewLine + NewLine +
           QStringLiteral("Possible cause2: ") + upper +
           QStringLiteral(" does not support Dynamic Data Exchange.") + NewLine + NewLine +
           QStringLiteral("Solution: Try again.");
}

QString UnexpectedDdeErrorText(const QString &name, const PreviewError &error) {
    // "ocured" and "Echange" are the message's own spelling.
    return QStringLiteral("An unexpected error ocured while trying to make a Dynamic Data "
                          "Echange link with ") +
           name + QStringLiteral(".") + NewLine + NewLine +
           QStringLiteral("Probable cause:  Error Number") + QString::number(error.number) +
           QStringLiteral(" ") + error.description;
}

} // namespace tarvane
