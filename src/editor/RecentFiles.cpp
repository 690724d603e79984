/*
 * Keeps four recent paths in the settings and mirrors them in the registered menu entries. Adding
 * a path looks for it among the visible entries, shifts the stored slots, then refills the menus
 * from the settings. An entry's data holds the exact path for the next search.
 */
#include "editor/RecentFiles.h"

#include "core/FilePaths.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "editor/CommandRegistry.h"

#include <QAction>

namespace tarvane {

namespace {

QString EntryId(int n) {
    return QStringLiteral("mnuFileArray%1").arg(n);
}

// The path an entry shows, when it is shown.
QString ShownPath(int n) {
    for (QAction *entry : Commands().actions(EntryId(n))) {
        if (entry->isVisible())
            return entry->data().toString();
    }
    return QString();
}

} // namespace

QString RecentFileCaption(const QString &path) {
    return PathOnOneLine(path).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void AddToRecentFiles(const QString &path) {
    int match = 0;
    // Slot 4 is not searched: without a match, the shift from slot 3 overwrites it.
    for (int k = 3; k >= 1 && match == 0; --k) {
        if (ShownPath(k) == path)
            match = k;
    }
    ChangeSettings([&](SettingsEdit &edit) {
        // Runs downwards so that a value is copied before its slot is overwritten. With a match at
        // 3, slot 2 goes to 3 and 1 to 2, while 4 stays.
        for (int j = match ? match - 1 : 3; j >= 1; --j) {
            const QString value = edit.ReadSetting(setting::RecentFile(j));
            if (!value.isEmpty())
                edit.WriteSetting(setting::RecentFile(j + 1), value);
        }
        edit.WriteSetting(setting::RecentFile(1), path);
    });
    RefreshRecentFilesMenus();
}

void RefreshRecentFilesMenus() {
    if (ReadSetting(setting::RecentFile(1)).isEmpty())
        return;
    const SettingList list = ReadSection(setting::RecentFile.section());
    for (QAction *separator : Commands().actions(EntryId(0)))
        separator->setVisible(true);
    for (int i = 0; i < list.size() && i < 4; ++i) {
        for (QAction *entry : Commands().actions(EntryId(i + 1))) {
            entry->setText(RecentFileCaption(list[i].second));
            entry->setData(list[i].second);
            entry->setVisible(true);
        }
    }
}

void HideRecentFileEntries(const BuiltMenus &menus) {
    // Id 0 is the separator; an id these menus lack gives null and is passed over.
    for (int i = 0; i <= 4; ++i) {
        if (QAction *entry = menus.actions.value(EntryId(i)))
            entry->setVisible(false);
    }
}

} // namespace tarvane
