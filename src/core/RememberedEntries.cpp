/*
 * Keeps a most-recent-first list of at most ten texts in numbered keys of a settings section.
 * Reading filters the section's pairs into a list; adding shifts values between keys through a
 * SettingsEdit, and the overload without one wraps that in ChangeSettings.
 */
#include "core/RememberedEntries.h"

#include <optional>

namespace tarvane {
namespace {

constexpr int kMaxEntries = 10;

QString ItemKey(int number) {
    return QStringLiteral("Item") + QString::number(number);
}

std::optional<QString> FindIn(const SettingList &section, const QString &key) {
    for (const SettingPair &pair : section) {
        if (pair.first.compare(key, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return std::nullopt;
}

} // namespace

QStringList RememberedEntries(const SettingList &section) {
    QStringList entries;
    if (FindIn(section, ItemKey(1)).value_or(QString()).isEmpty())
        return entries;
    // The limit counts every key of the section, not the highest number: with just Item1 and Item5
    // it is 2, so Item5 is not reached.
    const int count = int(qMin<qsizetype>(section.size(), kMaxEntries));
    for (int n = 1; n <= count; ++n) {
        const QString value = FindIn(section, ItemKey(n)).value_or(QStringLiteral("None"));
        if (value != u"None" && !value.isEmpty())
            entries.append(value);
    }
    return entries;
}

QStringList LoadRememberedEntries(const SettingsStore &store, const QString &section) {
    return RememberedEntries(store.ReadSection(section));
}

QStringList LoadRememberedEntries(const QString &section) {
    return LoadRememberedEntries(Settings(), section);
}

void AddRememberedEntry(SettingsEdit &edit, const QString &section, const QString &text) {
    int found = 0;
    // Item10 needs no check, since without a match the shift overwrites it anyway.
    for (int k = kMaxEntries - 1; k >= 1; --k) {
        const std::optional<QString> value = edit.FindSetting(section, ItemKey(k));
        if (!value)
            break;
        if (*value == text) {
            found = k;
            break;
        }
    }
    // A match at Item4 gives 3: Items 3 to 1 move down over it and Item5 onward stay.
    const int from = found ? found - 1 : kMaxEntries - 1;
    // Runs downward so that each value is copied before its key is overwritten.
    for (int m = from; m >= 1; --m)
        edit.WriteSetting(section, ItemKey(m + 1),
                          edit.FindSetting(section, ItemKey(m)).value_or(QString()));
    edit.WriteSetting(section, ItemKey(1), text);
}

bool AddRememberedEntry(const QString &section, const QString &text) {
    return ChangeSettings([&](SettingsEdit &edit) { AddRememberedEntry(edit, section, text); });
}

} // namespace tarvane
