#include "core/SettingsKeys.h"

namespace tarvane {

namespace {

bool SameName(QStringView a, std::u16string_view b) {
    return a.compare(TableText(b), Qt::CaseInsensitive) == 0;
}

// Whether `key` is the row's name followed by one of its numbers, written as the editor
// writes it ("Item7", not "Item07").
bool IsNumberedKey(QStringView key, const SettingInfo &row) {
    const qsizetype stem = qsizetype(row.key.size());
    if (key.size() <= stem || !SameName(key.first(stem), row.key))
        return false;
    const QStringView digits = key.sliced(stem);
    if (digits.front() == u'0')
        return false;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok && (row.lastNumber == kNoLastNumber || number <= row.lastNumber);
}

} // namespace

const SettingInfo *FindSettingInfo(QStringView section, QStringView key) {
    for (const SettingInfo &row : kSettingTable) {
        if (!SameName(section, row.section))
            continue;
        if (row.numbered() ? IsNumberedKey(key, row) : SameName(key, row.key))
            return &row;
    }
    return nullptr;
}

} // namespace tarvane
