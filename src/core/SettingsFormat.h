#pragma once
// The text form of the settings file, one line at a time:
//
//   ; a comment            (also "#"; blank lines are kept as they are)
//   [Section name]
//   Key=Value
//
// Names and values are written with backslash escapes so that any text survives:
// "\\" a backslash, "\n" line feed, "\r" carriage return, "\t" tab, "\s" a space (used
// for a leading or trailing space, which would otherwise be trimmed away), "\uXXXX" any
// other control character or a lone surrogate, and in key names "\=" for "=" and a
// leading "\;", "\#" or "\[". A backslash before any other character stands for that
// character.
//
// Reading is forgiving: lines that are neither comments, headers nor "key=value" are
// skipped; a "[" line without its closing "]" ends the current section, so the keys
// after it are ignored until the next good header; keys before any header are ignored.
// When a key appears twice in a section (or in two headers of the same name) the first
// one wins. Unreadable lines stay in the file untouched when it is rewritten, and so does
// every line that does not change, byte for byte: bytes that are not UTF-8 read as U+FFFD
// but are written back as they were.

#include "core/SettingsStore.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace tarvane::settings_format {

QString EscapeName(QStringView text);
QString EscapeKey(QStringView text);
QString EscapeValue(QStringView text);
QString Unescape(QStringView text);

class SettingsText {
public:
    static SettingsText Parse(const QByteArray &bytes);
    QByteArray ToBytes() const;

    std::optional<QString> Value(const QString &section, const QString &key) const;
    SettingList Section(const QString &section) const;
    // False when the key already holds that value.
    bool Set(const QString &section, const QString &key, const QString &value);
    // False when there was no such section.
    bool RemoveSection(const QString &section);

private:
    enum class Kind { Other, Header, BrokenHeader, Pair };
    struct Line {
        Kind kind = Kind::Other;
        QByteArray raw; // the line as in the file, without its line break
        QString name;   // section name of a header, key name of a pair
        QString folded; // name in case-folded form
    };
    // The value of a key line, read from the line when asked for: most values of a large
    // file are never read, and making each at the parse would cost more than the rest of it.
    static QString ValueOf(const Line &pair);

    static Line ParseLine(const QByteArray &raw);
    static Line PairLine(const QString &key, const QString &value);
    static Line HeaderLine(const QString &section);
    // Where the keys of each section are, by folded names; made by the first lookup after a
    // parse or a change, so that looking up many keys of a big file stays fast.
    struct Index {
        QHash<QString, QList<int>> pairs;         // the key lines of a section, in file order
        QHash<QString, QHash<QString, int>> keys; // the first line of each key of a section
    };
    const Index &Indexed() const;
    // Every line from `at` on one further down, as after a line put in before it.
    static void ShiftLinesFrom(Index &index, int at);

    int LastHeaderOf(const QString &foldedSection) const;
    void AppendSection(const QString &section, const QString &key, const QString &value);

    QList<Line> lines_;
    mutable std::shared_ptr<const Index> index_; // shared by copies until one of them changes
};

} // namespace tarvane::settings_format
