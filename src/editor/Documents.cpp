#include "editor/Documents.h"

#include "app/MainFrame.h"
#include "core/SettingsStore.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace tarvane {

DocumentTable &Documents() {
    static DocumentTable fallback; // used only while no main frame exists
    MainFrame *frame = Frame();
    return frame ? frame->documents() : fallback;
}

bool AnyDocumentOpen() {
    return Documents().AnyDocumentOpen();
}

int AllocateDocumentSlot() {
    return Documents().AllocateDocumentSlot();
}

DocumentWindow *CreateDocumentWindow(int slot, const QString &caption) {
    MainFrame *frame = Frame();
    if (!frame)
        return nullptr;
    auto *window = new DocumentWindow(slot);
    window->setCaption(caption);
    Documents().setWindow(slot, window);
    frame->addDocumentWindow(window);
    RefreshRecentFilesMenus();
    UpdateToolbarState();
    return window;
}

DocumentWindow *NewDocument() {
    const bool anyOpenBefore = AnyDocumentOpen();
    const int slot = AllocateDocumentSlot();
    DocumentWindow *window = CreateDocumentWindow(slot, QStringLiteral("Untitled:%1").arg(slot));
    if (!window)
        return nullptr;
    ApplyScreenFont(window->txtHtml());
    ActivateDocument(window);
    if (ReadBool(QStringLiteral("Options"), QStringLiteral("Include Template"), false))
        InsertPageTemplate();
    if (DocumentWindow *active = ActiveDocument())
        active->state().Dirty = false;
    if (!anyOpenBefore)
        window->subWindow()->showMaximized();
    return window;
}

DocumentWindow *ActiveDocument() {
    MainFrame *frame = Frame();
    if (!frame)
        return nullptr;
    QMdiSubWindow *sub = frame->mdiArea()->currentSubWindow();
    return sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
}

void ActivateDocument(DocumentWindow *window) {
    if (MainFrame *frame = Frame(); frame && window && window->subWindow())
        frame->mdiArea()->setActiveSubWindow(window->subWindow());
}

static void ApplyScreenFontTo(RichTextBox *box) {
    if (!box)
        return;
    const QString section = QStringLiteral("Screen Font");
    const QString name = ReadSetting(section, QStringLiteral("Font Name"), QStringLiteral("None"));
    if (name != QLatin1String("None"))
        box->SetSelFontName(name);
    const QString size = ReadSetting(section, QStringLiteral("Font Size"), QStringLiteral("None"));
    if (size != QLatin1String("None")) {
        const double points = TextToNumber(size, 0);
        if (points > 0)
            box->SetSelFontSize(points);
    }
    box->SetSelBold(ReadBool(section, QStringLiteral("Bold"), false));
    box->SetSelItalic(ReadBool(section, QStringLiteral("Italic"), false));
}

void ApplyScreenFont(RichTextBox *box) {
    ApplyScreenFontTo(box);
    if (MainFrame *frame = Frame())
        ApplyScreenFontTo(frame->txtTag());
}

void UpdateToolbarState() {
    if (MainFrame *frame = Frame())
        frame->UpdateToolbarState();
}

void InsertPageTemplate() {
    // The page template arrives with the page wizard.
}

} // namespace tarvane
