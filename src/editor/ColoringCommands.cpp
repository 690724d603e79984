#include "editor/ColoringCommands.h"

#include "app/ColoringState.h"
#include "core/SettingsStore.h"
#include "editor/AutoRecolor.h"
#include "editor/Colorize.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"

#include <QAction>

namespace tarvane {

void ConnectColoringCommands(DocumentWindow *window) {
    auto on = [window](const char *id, void (*command)(DocumentWindow *)) {
        if (QAction *item = window->action(QString::fromUtf8(id)))
            QObject::connect(item, &QAction::triggered, window,
                             [window, command] { command(window); });
    };
    on("mnuOptionsRefreshDocument", RefreshDocument);
    on("mnuOptionsRefreshSelected", RefreshSelected);
    on("mnuOptionsRefreshParagraph", RefreshParagraph);
    AttachAutoRecolor(window);
}

void RefreshDocument(DocumentWindow *window) {
    if (!window || !Coloring().ColoredView)
        return;
    ColorizeBoxDocument(window->txtHtml());
    window->SkipNextClick = true;
}

void RefreshSelected(DocumentWindow *window) {
    if (!window || !Coloring().ColoredView)
        return;
    RichTextBox *box = window->txtHtml();
    box->SetSelColor(Qt::black);
    ColorizeSelection(box);
}

void RefreshParagraph(DocumentWindow *window) {
    if (!window)
        return;
    if (Coloring().ColoredView) {
        RichTextBox *box = window->txtHtml();
        const int caret = box->SelStart();
        RecolorLines(box, caret, 0);
        SetSelectionRange(box, caret, 0);
    }
    window->LineEdited = false;
}

void SwitchView(DocumentWindow *window, bool colored) {
    if (window) {
        window->action(QStringLiteral("mnuViewColored"))->setChecked(colored);
        window->action(QStringLiteral("mnuViewPlain"))->setChecked(!colored);
    }
    Coloring().ColoredView = colored;
    WriteBool(QStringLiteral("View"), QStringLiteral("Color"), colored);
    DocumentWindow *active = ActiveDocument();
    if (!active)
        return;
    RichTextBox *box = active->txtHtml();
    if (colored) {
        ColorizeBoxDocument(box);
        return;
    }
    SetSelectionRange(box, 0, box->TextLength());
    box->SetSelColor(Qt::black);
    SetSelectionRange(box, 0, 0);
}

void PutDocumentText(DocumentWindow *window, const QString &text) {
    if (!window)
        return;
    RichTextBox *box = window->txtHtml();
    box->SetText(text);
    if (Coloring().ColoredView && Coloring().AutoOpen)
        ColorizeBoxDocument(box);
    window->state().Dirty = false;
    window->LineEdited = false;
    window->TextChanged = false;
}

} // namespace tarvane
