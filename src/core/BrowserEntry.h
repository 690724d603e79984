#pragma once
// The configured browsers and what a preview sends them.
//
// A browser is kept in "WWWBrowsers"/"Browser1", "Browser2", ... as one text:
// name "&$" program path "&$" "Yes" or "No" ("Yes": the editor drives it by DDE).

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvane {

class SettingsEdit;
class SettingsStore;

// The two characters between the fields of a browser entry.
inline const QString kBrowserSeparator = QStringLiteral("&$");

// The text before the first "&$"; "" when the entry has none.
QString BrowserName(const QString &entry);
// The text between the first "&$" and the next one; "" when either is missing.
QString BrowserPath(const QString &entry);
// Whether the text after the second "&$" is "YES" in any case; false when a separator is
// missing. A stored "yes" counts as DDE here.
bool BrowserUsesDde(const QString &entry);
// name "&$" path "&$" flag, as the preferences write it.
QString FormatBrowserEntry(const QString &name, const QString &path, const QString &flag);

// One row of the preferences' browser list.
struct BrowserRow {
    QString name;
    QString path;
    QString flag; // "Yes" or "No"

    friend bool operator==(const BrowserRow &, const BrowserRow &) = default;
};

// The row of a stored entry. Only an exact "Yes" shows as "Yes" here (a stored "yes" shows,
// and is written back, as "No"). An entry without both separators, which the editor never
// writes, keeps its whole text as the name, so that nothing of it is lost.
BrowserRow ParseBrowserRow(const QString &entry);

// The stored browser values in key order, "Browser1" to "Browser" n, where n is the number
// of keys in the section; empty values are kept in their place. Nothing when "Browser1"
// is missing or empty.
QStringList ReadBrowserEntries(const SettingsStore &store);
// Replaces the browser section with the rows: row 1 becomes "Browser1". No rows: the
// section goes away.
void WriteBrowserRows(SettingsEdit &edit, const QList<BrowserRow> &rows);

// ---- Previews ----------------------------------------------------------------------------

// The address a browser is given for a document: the file URL of its absolute path,
// percent-encoded ("/tmp/a b.html" gives "file:///tmp/a%20b.html"), so it holds no blank.
QString DocumentFileUrl(const QString &path);

// The DDE service of a browser program: its file name up to its first ".", in lower case
// ("/opt/web/Viewer.sh" gives "viewer"). nullopt when the file name has no ".": the name
// cannot be cut there (an invalid argument).
std::optional<QString> BrowserServiceName(const QString &programPath);

// The DDE topics of a preview.
inline const QString kOpenUrlTopic = QStringLiteral("WWW_OpenURL");
inline const QString kActivateTopic = QStringLiteral("WWW_Activate");
// The item of "WWW_OpenURL": the URL trimmed of blanks, an empty second field and window -1.
QString OpenUrlItem(const QString &url);
// The item of "WWW_Activate": every window, no flags.
inline const QString kActivateItem = QStringLiteral("0xFFFFFFFF,0x0");

// After the browser program is started, a browser that does not answer is asked this many
// more times before the preview gives up.
inline constexpr int kDdeRetriesAfterStart = 6;

// Errors a preview reports in its "unexpected error" message.
struct PreviewError {
    int number = 0;
    QString description;
};
// A program file name without "." cannot give a service name.
PreviewError InvalidArgumentError();
// The browser is there but its answer was an error, or none came in time.
PreviewError DdeRequestError(const QString &busError);

// The messages of a preview.
QString BrowserNotFoundText(const QString &programPath);
QString DdeAttemptsText(const QString &name, const QString &service);
QString UnexpectedDdeErrorText(const QString &name, const PreviewError &error);

} // namespace tarvane
