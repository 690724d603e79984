#include "editor/RecentFiles.h"

#include "app/MainFrame.h"
#include "core/SettingsStore.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"

#include <QAction>

namespace tarvane {

namespace {

const QString kSection = QStringLiteral("Recent Files");

QString RecentKey(int n) {
    return QStringLiteral("RecentFile%1").arg(n);
}

// The entries mnuFileArray0..4 of one File menu.
using RecentActions = std::array<QAction *, 5>;

void ShowList(const RecentActions &entries, const SettingList &list) {
    if (!entries[0])
        return;
    entries[0]->setVisible(true);
    for (int i = 0; i < list.size() && i < 4; ++i) {
        if (QAction *entry = entries[i + 1]) {
            entry->setText(list[i].second);
            entry->setVisible(true);
        }
    }
}

} // namespace

void AddToRecentFiles(const QString &path) {
    int match = 0;
    if (MainFrame *frame = Frame()) {
        const auto entries = frame->recentFileActions();
        for (int k = 3; k >= 1 && match == 0; --k) {
            if (entries[k] && entries[k]->isVisible() && entries[k]->text() == path)
                match = k;
        }
    }
    for (int j = match ? match - 1 : 3; j >= 1; --j) {
        const QString value = ReadSetting(kSection, RecentKey(j), QString());
        if (!value.isEmpty())
            WriteSetting(kSection, RecentKey(j + 1), value);
    }
    WriteSetting(kSection, RecentKey(1), path);
    RefreshRecentFilesMenus();
}

void RefreshRecentFilesMenus() {
    if (ReadSetting(kSection, RecentKey(1), QString()).isEmpty())
        return;
    const SettingList list = ReadSection(kSection);
    if (MainFrame *frame = Frame())
        ShowList(frame->recentFileActions(), list);
    for (DocumentWindow *window : Documents().openWindows()) {
        RecentActions entries{};
        for (int i = 0; i < 5; ++i)
            entries[i] = window->action(QStringLiteral("mnuFileArray%1").arg(i));
        ShowList(entries, list);
    }
}

} // namespace tarvane
