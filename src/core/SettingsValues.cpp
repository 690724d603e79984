// Typed values in the settings store: booleans as "True"/"False", numbers as decimal text.

#include "core/SettingsStore.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace tarvane {

QString BoolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool TextToBool(const QString &text, bool defaultValue) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    const double number = TextToNumber(trimmed, qQNaN());
    return std::isnan(number) ? defaultValue : number != 0;
}

// Decimal text such as "12", "-1", "0.8" or "1e3", blanks around allowed. Text that is no
// finite number ("yes", "", "inf", "0x10", "1,5") gives the default.
double TextToNumber(const QString &text, double defaultValue) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : defaultValue;
}

// A whole number, or a decimal number rounded to the nearest integer with halves rounded
// away from zero ("1234.5" gives 1235, "-2.5" gives -3). Numbers outside the range of int
// give the default.
int TextToInt(const QString &text, int defaultValue) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qlonglong whole = trimmed.toLongLong(&ok, 10);
    if (ok)
        return whole >= INT_MIN && whole <= INT_MAX ? int(whole) : defaultValue;
    const double rounded = std::round(TextToNumber(trimmed, qQNaN()));
    if (std::isnan(rounded) || rounded < INT_MIN || rounded > INT_MAX)
        return defaultValue;
    return int(rounded);
}

// The shortest decimal text that reads back as the same single-precision number, without
// exponent: "0.8", "1500", "7680.5". Infinities and NaN, which the editor never stores,
// give "0".
QString SingleText(double value) {
    const float single = float(value);
    if (!std::isfinite(single) || single == 0.0f)
        return QStringLiteral("0");
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, single, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

bool ReadBool(const QString &section, const QString &key, bool defaultValue) {
    return Settings().ReadBool(section, key, defaultValue);
}

int ReadInt(const QString &section, const QString &key, int defaultValue) {
    return Settings().ReadInt(section, key, defaultValue);
}

bool WriteBool(const QString &section, const QString &key, bool value) {
    return WriteSetting(section, key, BoolText(value));
}

bool WriteInt(const QString &section, const QString &key, int value) {
    return WriteSetting(section, key, QString::number(value));
}

} // namespace tarvane
