#pragma once
// The per-user settings store: sections of keys with text values in one INI-like file.
// Section and key names compare without regard to case; a section keeps its keys in
// the order in which they were first created. Every key the editor uses, with its
// default, is in core/SettingsKeys.h.

#include "core/SettingsKeys.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QtNumeric>
#include <functional>
#include <memory>
#include <optional>

namespace tarvane {

using SettingPair = QPair<QString, QString>;
using SettingList = QList<SettingPair>;

namespace settings_format {
class SettingsText;
}

// Value encodings.
QString BoolText(bool value);             // "True" / "False"
bool TextToBool(const QString &text, bool defaultValue); // "True", "False" or a number
int TextToInt(const QString &text, int defaultValue);    // "12", "-1", "1234.5" (rounded)
double TextToNumber(const QString &text, double defaultValue);
QString SingleText(double value);         // decimal text of a single-precision number

// A stored text as a value of type T (bool, int, double or QString); nullopt when the
// text cannot be converted ("yes" for a bool).
template <class T> std::optional<T> SettingValue(const QString &text) {
    if constexpr (std::is_same_v<T, QString>) {
        return text;
    } else if constexpr (std::is_same_v<T, double>) {
        const double number = TextToNumber(text, qQNaN());
        return qIsNaN(number) ? std::nullopt : std::optional<double>(number);
    } else {
        // A text that converts gives the same value whatever the default.
        const auto convert = [&](T fallback) {
            if constexpr (std::is_same_v<T, bool>)
                return TextToBool(text, fallback);
            else
                return TextToInt(text, fallback);
        };
        const T value = convert(T(0));
        return value == convert(T(1)) ? std::optional<T>(value) : std::nullopt;
    }
}

// A value of type T as it is stored.
inline QString SettingText(bool value) {
    return BoolText(value);
}
inline QString SettingText(int value) {
    return QString::number(value);
}
inline QString SettingText(double value) {
    return SingleText(value);
}
inline QString SettingText(const QString &value) {
    return value;
}

// The value a reader of `key` gets while the key is missing.
template <class T> T DefaultValue(const SettingKey<T> &key) {
    return SettingValue<T>(TableText(key.info().defaultText)).value_or(T());
}
template <DefaultRule Rule>
    requires(Rule == DefaultRule::ScreenWidthLess200 || Rule == DefaultRule::ScreenHeightLess200)
int DefaultValue(const SettingKey<int, Rule> &, QSize screenTwips) {
    return (Rule == DefaultRule::ScreenWidthLess200 ? screenTwips.width() : screenTwips.height()) -
           200;
}

// Reading and writing of settings, by section and key or by a key of the table. Shared by
// the store, which reads the file and writes every change on its own, and SettingsEdit,
// which holds the changes of one SettingsStore::Change.
template <class Self> class SettingsAccess {
public:
    QString ReadSetting(const QString &section, const QString &key,
                        const QString &defaultValue = QString()) const {
        return self().FindSetting(section, key).value_or(defaultValue);
    }
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const {
        return TextToBool(ReadSetting(section, key, BoolText(defaultValue)), defaultValue);
    }
    int ReadInt(const QString &section, const QString &key, int defaultValue) const {
        return TextToInt(ReadSetting(section, key, QString::number(defaultValue)), defaultValue);
    }

    // The stored value, or the table's default when it is missing or cannot be converted.
    template <class T> T ReadSetting(const SettingKey<T> &key) const {
        return FindSetting(key).value_or(DefaultValue(key));
    }
    // Window_Width and Window_Height: the default depends on the screen.
    template <DefaultRule Rule>
    int ReadSetting(const SettingKey<int, Rule> &key, QSize screenTwips) const {
        return FindSetting(key).value_or(DefaultValue(key, screenTwips));
    }
    // The stored value; nullopt when the key is missing or its text cannot be converted.
    template <class T, DefaultRule Rule>
    std::optional<T> FindSetting(const SettingKey<T, Rule> &key) const {
        const std::optional<QString> text = self().FindSetting(key.section(), key.key());
        return text ? SettingValue<T>(*text) : std::nullopt;
    }

private:
    const Self &self() const { return static_cast<const Self &>(*this); }
};

// The settings file while it is changed by SettingsStore::Change. Reads see the file as it
// was read under the lock, with the changes made so far.
class SettingsEdit : public SettingsAccess<SettingsEdit> {
public:
    using SettingsAccess::FindSetting;
    using SettingsAccess::ReadSetting;

    std::optional<QString> FindSetting(const QString &section, const QString &key) const;
    SettingList ReadSection(const QString &section) const;

    void WriteSetting(const QString &section, const QString &key, const QString &value);
    void WriteBool(const QString &section, const QString &key, bool value) {
        WriteSetting(section, key, BoolText(value));
    }
    void WriteInt(const QString &section, const QString &key, int value) {
        WriteSetting(section, key, QString::number(value));
    }
    template <class T, DefaultRule Rule>
    void WriteSetting(const SettingKey<T, Rule> &key, const std::type_identity_t<T> &value) {
        WriteSetting(key.section(), key.key(), SettingText(value));
    }
    void DeleteSection(const QString &section);

    // Whether the file has to be written.
    bool changed() const { return changed_; }

private:
    friend class SettingsStore;
    explicit SettingsEdit(settings_format::SettingsText &text) : text_(text) {}

    settings_format::SettingsText &text_;
    bool changed_ = false;
};

using SettingsChange = std::function<void(SettingsEdit &)>;

class SettingsStore : public SettingsAccess<SettingsStore> {
public:
    // A store kept in the given file. The file and its folder are made on the first write.
    explicit SettingsStore(QString filePath);

    // Where the user's store lives: $TARVANE_CONFIG_DIR/settings.ini when that variable is
    // set, else <XDG config folder>/Tarvane Web Editor/settings.ini.
    static QString defaultFilePath();

    QString filePath() const { return path_; }

    // Reads look at the file each time, so a change by another process shows at once. The
    // parsed file is kept while the file on disk stays the same (same file, size and
    // change times); an unreadable file reads as empty.
    using SettingsAccess::FindSetting;
    using SettingsAccess::ReadSetting;
    std::optional<QString> FindSetting(const QString &section, const QString &key) const;
    SettingList ReadSection(const QString &section) const;

    // Changes never lose other writers' keys: each one re-reads the file under a lock,
    // applies the change and replaces the file atomically. They return false when the
    // change could not be saved (the file could not be locked, read or written; a warning
    // is printed), and the file is then as it was. Writing what is already stored does not
    // touch the file.
    bool WriteSetting(const QString &section, const QString &key, const QString &value);
    template <class T, DefaultRule Rule>
    bool WriteSetting(const SettingKey<T, Rule> &key, const std::type_identity_t<T> &value) {
        return WriteSetting(key.section(), key.key(), SettingText(value));
    }
    bool DeleteSection(const QString &section);

    // Many changes at once: one lock, one read, one write. `change` runs once, under the
    // lock, on the file as it is then; it is not run when the file cannot be locked or
    // read. It must not use the store itself (the lock is held).
    //
    //     Settings().Change([&](SettingsEdit &edit) {
    //         edit.WriteSetting(setting::WindowLeft, left);
    //         edit.WriteSetting(setting::WindowTop, top);
    //     });
    bool Change(const SettingsChange &change);

private:
    struct Snapshot;
    // The file as it is on disk now; nullptr when it exists but cannot be read.
    std::shared_ptr<const Snapshot> Load() const;

    QString path_;
    // The last parse of the file. A store object belongs to one thread.
    mutable std::shared_ptr<const Snapshot> cache_;
};

// The store every part of the editor uses. Points at defaultFilePath() until replaced.
SettingsStore &Settings();
void SetSettingsFile(const QString &filePath);

// Shorthands on Settings(), named as the rest of the editor calls them.
QString ReadSetting(const QString &section, const QString &key,
                    const QString &defaultValue = QString());
bool WriteSetting(const QString &section, const QString &key, const QString &value);
SettingList ReadSection(const QString &section);
bool DeleteSection(const QString &section);
bool ChangeSettings(const SettingsChange &change);

bool ReadBool(const QString &section, const QString &key, bool defaultValue);
int ReadInt(const QString &section, const QString &key, int defaultValue);
bool WriteBool(const QString &section, const QString &key, bool value);
bool WriteInt(const QString &section, const QString &key, int value);

template <class T> T ReadSetting(const SettingKey<T> &key) {
    return Settings().ReadSetting(key);
}
template <DefaultRule Rule> int ReadSetting(const SettingKey<int, Rule> &key, QSize screenTwips) {
    return Settings().ReadSetting(key, screenTwips);
}
template <class T, DefaultRule Rule> std::optional<T> FindSetting(const SettingKey<T, Rule> &key) {
    return Settings().FindSetting(key);
}
template <class T, DefaultRule Rule>
bool WriteSetting(const SettingKey<T, Rule> &key, const std::type_identity_t<T> &value) {
    return Settings().WriteSetting(key, value);
}

} // namespace tarvane
