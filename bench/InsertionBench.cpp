// What an insertion costs in a 10 MB coloured document: a tag wrapped around a word in its
// middle, against what the list, image, hyperlink, target and script wizards write there
// at Ok, and a generated page, a frameset page and the frames template wrapped around the
// whole text. The old text is never rewritten, so the wraps cost about what
// the tag does. The document is made here (a page repeated to 10 MB), so no corpus is
// needed.
#include "app/MainFrame.h"
#include "authoring/Lists.h"
#include "authoring/ScriptWizard.h"
#include "core/FramesHtml.h"
#include "core/ImageHtml.h"
#include "core/JavaScripts.h"
#include "core/LinkHtml.h"
#include "core/ListHtml.h"
#include "core/PageHtml.h"
#include "core/TextHelpers.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/DocumentWindow.h"
#include "editor/DocumentWrap.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "editor/TagInsertion.h"

#include "BenchSupport.h"

namespace tarvane {
namespace {

// Times single edits on one shared coloured document. ColoredDocument makes the window on the
// first call and hands out the same one afterwards, before any timed loop starts. Each benchmark
// passes TimeInsertion a lambda that makes one change, with a selection first where the change
// needs one; the change, its events and a repaint are timed, then undone off the clock. A lambda's
// change has to come back with a single Undo, or the next pass starts from a different text.
DocumentWindow *ColoredDocument() {
    // Made on first use, not at static initialisation, because Qt widgets need a QApplication to
    // exist first.
    static DocumentWindow *window = [] {
        auto *frame = new MainFrame;
        frame->resize(1200, 800);
        frame->show();
        // Set before the window is made and filled, so both steps already run under these
        // settings.
        Coloring().ColoredView = true;
        Coloring().AutoUpdate = false;
        Coloring().AutoOpen = true;
        DocumentWindow *w = NewDocument();
        const QString piece = QStringLiteral(
            "<p class=\"x\">Some <b>bold</b> text and a <a href=\"page.htm\">link</a>.</p>\n"
            "<!-- a comment -->\n<table><tr><td>cell</td><td>cell</td></tr></table>\n");
        QString text;
        // The loop stops at the first size at or past 10,485,760, so it overshoots by less than
        // one piece and the spare room avoids a reallocation. The piece has 144 characters: 72,818
        // copies give 10,485,792, which is 32 over.
        text.reserve(10 * 1024 * 1024 + piece.size());
        while (text.size() < 10 * 1024 * 1024)
            text += piece;
        w->txtHtml()->SetText(text);
        ColorizeBoxDocument(w->txtHtml());
        // Runs the events left by filling and colouring now, so that they are not charged to the
        // first timed pass.
        QCoreApplication::processEvents();
        return w;
    }();
    return window;
}

template <class Insert> void TimeInsertion(benchmark::State &state, Insert insert) {
    DocumentWindow *window = ColoredDocument();
    RichTextBox *box = window->txtHtml();
    for (auto _ : state) {
        insert(box);
        // Work the edit leaves to the event loop counts as part of its cost. The repaint after it
        // paints at once, where update() would only queue a paint that could fall outside the
        // timing.
        QCoreApplication::processEvents();
        box->ViewArea()->repaint();
        state.PauseTiming();
        box->Undo();
        // The undo's own events are run before the clock resumes, or the next pass would pay for
        // them.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_WrapTagInMiddle(benchmark::State &state) {
    TimeInsertion(state, [](RichTextBox *box) {
        box->SetSelection(box->TextLength() / 2, 4);
        WrapInTag(QStringLiteral("b"));
    });
}

// Four characters in the middle selected, as a wizard finds them.
void SelectMiddle(RichTextBox *box) {
    box->SetSelection(box->TextLength() / 2, 4);
}

void BM_ListWizardOk(benchmark::State &state) {
    ListOptions options;
    options.kind = ListKind::Ordered;
    options.type = 3;
    options.heading = QStringLiteral("Steps");
    options.items = {QStringLiteral("Open"), QStringLiteral("Close")};
    // Capturing by reference is sound because TimeInsertion runs the lambda only before it
    // returns, while options still exists. The HTML is built inside the lambda, so building it is
    // timed too.
    TimeInsertion(state, [&](RichTextBox *box) {
        SelectMiddle(box);
        InsertWholeFragment(BuildListHtml(options, TagCase::Lower));
    });
}

void BM_ImageWizardOk(benchmark::State &state) {
    ImageTagOptions options;
    options.image = QStringLiteral("logo.gif");
    options.alt = QStringLiteral("Logo");
    options.width = QStringLiteral("120");
    options.height = QStringLiteral("60");
    options.showOptions = true;
    TimeInsertion(state, [&](RichTextBox *box) {
        SelectMiddle(box);
        InsertBeforeSelection(BuildImageTag(options, TagCase::Lower));
    });
}

void BM_HyperlinkWizardOk(benchmark::State &state) {
    TimeInsertion(state, [](RichTextBox *box) {
        SelectMiddle(box);
        // Filled inside the lambda because the link text is read from the selection made just
        // above.
        HyperlinkOptions options;
        options.link = QStringLiteral("a.htm");
        options.target = QStringLiteral("_top");
        options.text = box->SelText();
        options.bold = true;
        options.showOptions = true;
        ReplaceSelection(BuildHyperlink(options, TagCase::Lower));
    });
}

void BM_TargetWizardOkWithoutName(benchmark::State &state) {
    TimeInsertion(state, [](RichTextBox *box) {
        SelectMiddle(box);
        // The opening tag carries the attribute, while the closing tag takes the bare name.
        WrapInTagPair(QStringLiteral("a name=\"\""), QStringLiteral("a"));
    });
}

// The names taken are looked for in the whole text, as the wizard does.
void BM_ScrollingTextWizardOk(benchmark::State &state) {
    TimeInsertion(state, [](RichTextBox *box) {
        SelectMiddle(box);
        const ScriptNames names = ScriptNamesIn(*box);
        const QString script =
            BuildScrollingTextScript(names.scrollingText(QStringLiteral("Welcome to my page")),
                                     TagCase::Lower)
                .script;
        // Collapses the selection to its start, so the script goes in front of the four characters
        // with nothing selected.
        box->SetSelection(box->SelStart(), 0);
        InsertBeforeSelection(NewLine + script + NewLine);
    });
}

void BM_WrapPageAround(benchmark::State &state) {
    // The empty braces zero any plain member that has no default and is not set below.
    PageOptions options = {};
    options.title = QStringLiteral("Title");
    options.signature = QStringLiteral("<address>sig</address>");
    TimeInsertion(state, [&](RichTextBox *box) {
        WrapDocumentText(box, PageWrapPieces(options, TagCase::Lower));
    });
}

void BM_WrapFramesetAround(benchmark::State &state) {
    FramesOptions options;
    options.layout = 6;
    TimeInsertion(state, [&](RichTextBox *box) {
        WrapDocumentText(box, FramesWrapPieces(options, TagCase::Lower));
    });
}

void BM_FramesTemplate(benchmark::State &state) {
    // The box goes unused: the template call takes no arguments and nothing is selected for it.
    TimeInsertion(state, [](RichTextBox *) { InsertFramesTemplate(); });
}

// A fixed count makes the library run exactly 20 passes instead of repeating until enough time has
// been measured, which keeps the untimed undos bounded as well.
BENCHMARK(BM_WrapTagInMiddle)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ListWizardOk)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ImageWizardOk)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HyperlinkWizardOk)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TargetWizardOkWithoutName)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ScrollingTextWizardOk)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WrapPageAround)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WrapFramesetAround)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FramesTemplate)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace tarvane

int main(int argc, char **argv) {
    return tarvane::bench::RunOffscreenBenchmarks(argc, argv);
}
