/*
 * Switches between coloured and plain view, recolours a document, selection or line on command,
 * and fills a window with text. The refresh commands act only while the shared ColoredView flag,
 * set by SwitchView, is on. Each document also carries marks that the automatic recolouring reads;
 * the functions here reset them once their work makes a pending recolour needless.
 */
#include "editor/ColoringCommands.h"

#include "core/SettingsStore.h"
#include "editor/AutoRecolor.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/CommandRegistry.h"
#include "editor/DocumentTable.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"

#include <utility>

#include <QAction>
#include <utility>

namespace tarvane {

void RegisterColoringCommands(CommandRegistry &r) {
    // Adapts a function that takes a window to the callback form, which gets a whole command
    // context.
    const auto on = [](void (*command)(DocumentWindow *)) {
        return [command](const CommandContext &c) { command(c.window); };
    };
    const auto colored = [](const CommandContext &) { return Coloring().ColoredView; };
    r.add({"mnuViewColored", "&Colored View"},
          [](const CommandContext &c) { SwitchView(c.window, true); });
    r.add({"mnuViewPlain", "&Plain View"},
          [](const CommandContext &c) { SwitchView(c.window, false); });
    r.add({"mnuOptionsRefreshDocument", "Refresh &Document", "F5"}, on(RefreshDocument), colored);
    r.add({"mnuOptionsRefreshSelected", "Refresh &Selected", "F6"}, on(RefreshSelected),
          [](const CommandContext &c) {
              // The window is tested before its text box is asked for the selection, as the
              // context may hold none.
              return Coloring().ColoredView && c.window && c.window->txtHtml()->SelLength() > 0;
          });
    r.add({"mnuOptionsRefreshParagraph", "Refresh &Paragraph", "F7"}, on(RefreshParagraph),
          colored);
}

void ConnectColoringCommands(DocumentWindow *window) {
    AttachAutoRecolor(window);
}

void RefreshDocument(DocumentWindow *window) {
    if (!window || !Coloring().ColoredView)
        return;
    ColorizeBoxDocument(window->txtHtml());
    // The automatic recolouring uses up this mark on the next click and leaves the line alone
    // then; in an empty box the mark stays set.
    window->document()->coloring.SkipNextClick = true;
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
        // Taken before recolouring, so that the caret can be put back; a selection collapses to
        // its start.
        const int caret = box->SelStart();
        RecolorLines(box, caret, 0);
        SetSelectionRange(box, caret, 0);
    }
    // Cleared in plain view too, so the line does not count as edited until the next change.
    window->document()->coloring.LineEdited = false;
}

void SwitchView(DocumentWindow *window, bool colored) {
    if (window) {
        window->action(QStringLiteral("mnuViewColored"))->setChecked(colored);
        window->action(QStringLiteral("mnuViewPlain"))->setChecked(!colored);
    }
    // The choice is set and stored even when no document is open; only the recolouring below needs
    // one.
    Coloring().ColoredView = colored;
    WriteSetting(setting::ViewColor, colored);
    DocumentWindow *active = ActiveDocument();
    if (!active)
        return;
    RichTextBox *box = active->txtHtml();
    if (colored) {
        ColorizeBoxDocument(box);
        return;
    }
    // Plain view blackens the whole text through the selection, then leaves the caret at the
    // start.
    SetSelectionRange(box, 0, box->TextLength());
    box->SetSelColor(Qt::black);
    SetSelectionRange(box, 0, 0);
}

namespace {

bool ColorsOnOpening() {
    return Coloring().ColoredView && Coloring().AutoOpen;
}

// Called last by both filling functions, so that marks set while the text goes in do not make a
// fresh document look edited.
void CountAsUnchanged(DocumentWindow *window) {
    window->document()->setChanged(false);
    window->document()->coloring.LineEdited = false;
    window->document()->coloring.TextChanged = false;
}

} // namespace

void PutDocumentText(DocumentWindow *window, QString text) {
    if (!window)
        return;
    window->txtHtml()->SetText(std::move(text));
    if (ColorsOnOpening())
        ColorizeBoxDocument(window->txtHtml());
    CountAsUnchanged(window);
}

void PutDocumentTextInPieces(DocumentWindow *window, qsizetype longestLine,
                             const std::function<QString()> &nextPiece) {
    if (!window)
        return;
    // Here the colours go in with the pieces, whereas PutDocumentText colours once the whole text
    // is in the box.
    if (ColorsOnOpening())
        SetTextInPiecesColored(window->txtHtml(), longestLine, nextPiece);
    else
        window->txtHtml()->SetTextInPieces(longestLine, nextPiece);
    CountAsUnchanged(window);
}

} // namespace tarvane
