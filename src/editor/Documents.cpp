/*
 * Offers the main frame's document windows to the rest of the editor as free functions that look
 * the frame up at every call, so a missing frame gives the fallback table, a null window or no
 * action. NewDocument ties them together: it takes a slot, creates the window, sets the font,
 * activates the window and adds the page template if the settings ask for it.
 */
#include "editor/Documents.h"

#include "core/SettingsStore.h"
#include "editor/DocumentTable.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/EditorFrame.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace tarvane {

DocumentTable &Documents() {
    static DocumentTable fallback; // used only while no main frame exists
    EditorFrame *frame = CurrentFrame();
    return frame ? frame->documents() : fallback;
}

bool AnyDocumentOpen() {
    return Documents().AnyDocumentOpen();
}

int AllocateDocumentSlot() {
    return Documents().AllocateDocumentSlot();
}

DocumentWindow *CreateDocumentWindow(int slot, const QString &caption) {
    EditorFrame *frame = CurrentFrame();
    if (!frame)
        return nullptr;
    auto *window = new DocumentWindow(slot);
    window->document()->setCaption(caption);
    Documents().setWindow(slot, window);
    frame->addDocumentWindow(window);
    RefreshRecentFilesMenus();
    return window;
}

DocumentWindow *NewDocument() {
    // Asked before a slot is taken: AllocateDocumentSlot marks its slot as in use, and the answer
    // would then be true for the first window as well.
    const bool anyOpenBefore = AnyDocumentOpen();
    const int slot = AllocateDocumentSlot();
    DocumentWindow *window = CreateDocumentWindow(slot, QStringLiteral("Untitled:%1").arg(slot));
    if (!window)
        return nullptr;
    ApplyScreenFont(window->txtHtml());
    // InsertPageTemplate works on the active document, so the new window has to be active before
    // it runs.
    ActivateDocument(window);
    if (ReadSetting(setting::IncludeTemplate))
        InsertPageTemplate();
    // Comes after the template, so that text the user never typed does not make QueryClose ask
    // about saving.
    if (DocumentWindow *active = ActiveDocument())
        active->document()->setChanged(false);
    if (!anyOpenBefore)
        window->subWindow()->showMaximized();
    return window;
}

DocumentWindow *ActiveDocument() {
    EditorFrame *frame = CurrentFrame();
    return frame ? frame->activeDocument() : nullptr;
}

void ActivateDocument(DocumentWindow *window) {
    if (EditorFrame *frame = CurrentFrame(); frame && window)
        frame->activateDocument(window);
}

static void ApplyScreenFontTo(RichTextBox *box) {
    if (!box)
        return;
    const QString name = ReadSetting(setting::FontName);
    // "None" as a name or size leaves the box's own value in place, and so does a size that does
    // not come out above 0. Bold and italic have no such value and are set either way.
    if (name != QLatin1String("None"))
        box->SetSelFontName(name);
    const QString size = ReadSetting(setting::FontSize);
    if (size != QLatin1String("None")) {
        const double points = TextToNumber(size, 0);
        if (points > 0)
            box->SetSelFontSize(points);
    }
    box->SetSelBold(ReadSetting(setting::FontBold));
    box->SetSelItalic(ReadSetting(setting::FontItalic));
}

void ApplyScreenFont(RichTextBox *box) {
    ApplyScreenFontTo(box);
    if (EditorFrame *frame = CurrentFrame())
        ApplyScreenFontTo(frame->conversionBox());
}

} // namespace tarvane
