#include "browse/BrowserPreview.h"

#include "browse/PreferencesDialog.h"
#include "core/BrowserEntry.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "editor/CommandRegistry.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "platform/DdeConversation.h"
#include "platform/EventGuard.h"
#include "platform/MessageService.h"
#include "platform/ProgramStarter.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>

namespace tarvane {

namespace {

QPointer<QComboBox> g_combo;

const QString kSaveTitle = QStringLiteral("Save before previewing.");
const QString kNotFoundTitle = QStringLiteral("WWW Browser not found.");
const QString kDdeErrorTitle = QStringLiteral("DDE Error.");

QString BrowserItemId(int i) {
    return QStringLiteral("mnuFileBrowser%1").arg(i);
}

void ShowBrowserNotFound(const QString &programPath) {
    Messages().MsgBox(BrowserNotFoundText(programPath), MsgButtons::Ok, MsgIcon::Exclamation,
                      kNotFoundTitle);
}

void ShowUnexpectedError(const QString &name, const PreviewError &error) {
    Messages().MsgBox(UnexpectedDdeErrorText(name, error), MsgButtons::Ok, MsgIcon::Exclamation,
                      kDdeErrorTitle);
}

// Starts the browser program, detached, with exactly these arguments; no shell sees them.
// A program that is not there or cannot be run gives "WWW Browser not found.".
bool StartBrowser(const QString &programPath, const QStringList &arguments) {
    if (!QFileInfo::exists(programPath) || !Programs().StartDetached(programPath, arguments)) {
        ShowBrowserNotFound(programPath);
        return false;
    }
    return true;
}

} // namespace

void SetBrowserCombo(QComboBox *combo) {
    g_combo = combo;
}

QComboBox *BrowserCombo() {
    return g_combo;
}

void LoadBrowserCombo() {
    QComboBox *combo = g_combo;
    if (!combo)
        return;
    combo->clear();
    const QStringList entries = ReadBrowserEntries(Settings());
    if (entries.isEmpty())
        return;
    QStringList names;
    names.reserve(entries.size());
    for (const QString &entry : entries)
        names << BrowserName(entry);
    combo->addItems(names); // in one step: an item at a time, a long list took a second
    combo->setCurrentIndex(0);
}

void FillPreviewMenu(DocumentWindow *window) {
    if (!window)
        return;
    QAction *items[kPreviewMenuItems] = {};
    for (int i = 0; i < kPreviewMenuItems; ++i)
        items[i] = window->action(BrowserItemId(i));
    if (!items[0])
        return;
    for (int i = 1; i < kPreviewMenuItems; ++i) {
        if (!items[i])
            continue;
        items[i]->setVisible(false);
        items[i]->setEnabled(false);
        items[i]->setText(QStringLiteral("(Empty)"));
    }
    const QStringList entries = ReadBrowserEntries(Settings());
    if (entries.isEmpty()) {
        // "Availiable" is the item's own spelling.
        items[0]->setText(QStringLiteral("No Browsers Availiable"));
        items[0]->setVisible(true);
        items[0]->setEnabled(false);
        return;
    }
    for (int i = 0; i < entries.size() && i < kPreviewMenuItems; ++i) {
        if (!items[i])
            continue;
        items[i]->setVisible(true);
        items[i]->setEnabled(true);
        items[i]->setText(BrowserName(entries.at(i)));
    }
}

bool SaveBeforePreview(DocumentWindow *window) {
    if (!window)
        return false;
    if (!window->document()->hasFile()) {
        const MsgAnswer answer = Messages().MsgBox(
            QStringLiteral("The current file has not been saved.  Would you like to do so now?"),
            MsgButtons::YesNo, MsgIcon::Exclamation, kSaveTitle);
        if (answer != MsgAnswer::Yes)
            return false;
        // Asks for a name, saves, and gives the window its path and the recent files entry.
        if (!SaveDocument(window))
            return false;
    }
    if (window->document()->isChanged()) {
        const MsgAnswer answer =
            Messages().MsgBox(QStringLiteral("Save changes before previewing?"),
                              MsgButtons::YesNoCancel, MsgIcon::Exclamation, kSaveTitle);
        if (answer == MsgAnswer::Cancel)
            return false;
        if (answer == MsgAnswer::Yes && !SaveDocument(window))
            return false;
    }
    return true;
}

void PreviewInBrowser(int index) {
    // A conversation with a browser runs events while it waits, and the user may ask for a
    // preview meanwhile: that one is dropped rather than run inside the first.
    static bool previewing = false;
    if (previewing)
        return;
    previewing = true;
    const auto done = qScopeGuard([] { previewing = false; });
    if (index < 0) {
        const MsgAnswer answer = Messages().MsgBox(
            QStringLiteral("No Default WWW Browser has been selected.") + NewLine +
                QStringLiteral("Would you like to do so now?"),
            MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("WWW Browser"));
        if (answer == MsgAnswer::Yes)
            OpenPreferences(PreferencesPage::WwwBrowsers);
        return;
    }
    DocumentWindow *window = ActiveDocument();
    if (!SaveBeforePreview(window))
        return;
    const QString entry = Settings().ReadSetting(setting::Browser(index + 1));
    if (!entry.isEmpty()) {
        LaunchBrowser(BrowserName(entry), BrowserPath(entry), BrowserUsesDde(entry));
        return;
    }
    // "reenter them now.?" is the question's own wording.
    const MsgAnswer answer = Messages().MsgBox(
        QStringLiteral("Could not load browser preferences.") + NewLine +
            QStringLiteral("Would you like to reenter them now.?"),
        MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Error Loading Preferences."));
    if (answer == MsgAnswer::Yes)
        OpenPreferences(PreferencesPage::WwwBrowsers);
}

void LaunchBrowser(const QString &name, const QString &programPath, bool useDde) {
    DocumentWindow *window = ActiveDocument();
    if (!window)
        return;
    const QString url = DocumentFileUrl(window->document()->filePath());
    if (!useDde) {
        StartBrowser(programPath, {url});
        return;
    }

    // The conversation runs events while it waits for the browser. From its first request to
    // its last message it is one piece of work: a window or the frame closed meanwhile closes
    // once the preview is over, not between its steps.
    const BusyScope busy;
    const std::optional<QString> service = BrowserServiceName(programPath);
    if (!service) {
        ShowUnexpectedError(name, InvalidArgumentError());
        return;
    }
    const QString item = OpenUrlItem(url);
    int attempts = 0;
    for (;;) {
        const DdeResult result = Dde().Request(*service, kOpenUrlTopic, item);
        if (result.ok())
            break;
        if (result.status == DdeStatus::Failed) {
            ShowUnexpectedError(name, DdeRequestError(result.error));
            return;
        }
        // Nobody answers for the service: start the browser once, then ask again.
        if (attempts == 0) {
            if (!StartBrowser(programPath, {}))
                return;
            attempts = 1;
        } else if (attempts >= kDdeRetriesAfterStart) {
            Messages().MsgBox(DdeAttemptsText(name, *service), MsgButtons::Ok, MsgIcon::Exclamation,
                              kDdeErrorTitle);
            return;
        } else {
            ++attempts;
        }
        // A program just started needs a moment to take its name on the bus.
        Dde().WaitForService(*service, kDdeRetryWaitMs);
    }
    ActivateBrowser(*service);
}

void ActivateBrowser(const QString &service) {
    Dde().Request(service, kActivateTopic, kActivateItem);
}

void RegisterPreviewCommands(CommandRegistry &r) {
    r.add(
        {"tbPreview", "&Preview", "", "Preview", "Preview Current Document",
         "Previews the current document in your default browser."},
        [](const CommandContext &) {
            QComboBox *combo = BrowserCombo();
            PreviewInBrowser(combo ? combo->currentIndex() : -1);
        },
        HasDocument);
    static const QByteArray ids[kPreviewMenuItems] = {
        "mnuFileBrowser0", "mnuFileBrowser1", "mnuFileBrowser2", "mnuFileBrowser3",
        "mnuFileBrowser4", "mnuFileBrowser5", "mnuFileBrowser6", "mnuFileBrowser7",
        "mnuFileBrowser8", "mnuFileBrowser9"};
    static MenuRow rows[kPreviewMenuItems];
    for (int i = 0; i < kPreviewMenuItems; ++i) {
        r.add({ids[i].constData(), "(Empty)"},
              [i](const CommandContext &) { PreviewInBrowser(i); });
        rows[i] = MenuRow{1, ids[i].constData()};
    }
    r.addMenuItems(QStringLiteral("mnuFileTest"), rows);
    r.addMenuFiller(QStringLiteral("mnuFile"), FillPreviewMenu);
}

} // namespace tarvane
