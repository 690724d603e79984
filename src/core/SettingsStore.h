#pragma once
// The per-user settings store: sections of keys with text values in one INI-like file.
// Section and key names compare without regard to case; a section keeps its keys in
// the order in which they were first created.

#include <QList>
#include <QPair>
#include <QString>

namespace tarvane {

using SettingPair = QPair<QString, QString>;
using SettingList = QList<SettingPair>;

class SettingsStore {
public:
    // A store kept in the given file. The file and its folder are made on the first write.
    explicit SettingsStore(QString filePath);

    // Where the user's store lives: $TARVANE_CONFIG_DIR/settings.ini when that variable is
    // set, else <XDG config folder>/Tarvane Web Editor/settings.ini.
    static QString defaultFilePath();

    QString filePath() const { return path_; }

    QString ReadSetting(const QString &section, const QString &key,
                        const QString &defaultValue = QString()) const;
    // Never loses other writers' keys: re-reads the file under a lock, applies the one
    // change and replaces the file atomically.
    void WriteSetting(const QString &section, const QString &key, const QString &value);
    SettingList ReadSection(const QString &section) const;
    void DeleteSection(const QString &section);

private:
    QString path_;
};

// The store every part of the editor uses. Points at defaultFilePath() until replaced.
SettingsStore &Settings();
void SetSettingsFile(const QString &filePath);

// Shorthands on Settings(), named as the rest of the editor calls them.
QString ReadSetting(const QString &section, const QString &key,
                    const QString &defaultValue = QString());
void WriteSetting(const QString &section, const QString &key, const QString &value);
SettingList ReadSection(const QString &section);
void DeleteSection(const QString &section);

// Value encodings.
QString BoolText(bool value);             // "True" / "False"
bool TextToBool(const QString &text, bool defaultValue); // "True", "False" or a number
int TextToInt(const QString &text, int defaultValue);    // "12", "-1", "1234.5" (rounded)
double TextToNumber(const QString &text, double defaultValue);
QString SingleText(double value);         // decimal text of a single-precision number

bool ReadBool(const QString &section, const QString &key, bool defaultValue);
int ReadInt(const QString &section, const QString &key, int defaultValue);
void WriteBool(const QString &section, const QString &key, bool value);
void WriteInt(const QString &section, const QString &key, int value);

} // namespace tarvane
