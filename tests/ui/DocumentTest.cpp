// The document apart from its window: its text read line by line without the widget, the
// window and the frame following its signals, and finding the window that holds a file.

#include "FrameFixture.h"

#include "editor/Document.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"

#include <QFile>
#include <QMdiSubWindow>

namespace tarvane::test {
namespace {

using DocumentModel = FrameTest;

// Checks a document through its text, its signals and the list of open windows. LinesOf gathers
// the lines that ForEachLine hands to its visitor; the visitor returns false once stopAfter lines
// are in, which ends the visit, and a negative stopAfter reads them all. The tests start the frame
// before opening windows, and after closing a window they run the pending events before looking at
// what followed.
QStringList LinesOf(const Document &document, int stopAfter = -1) {
    QStringList lines;
    document.ForEachLine([&](QStringView line) {
        lines << line.toString();
        return stopAfter < 0 || lines.size() < stopAfter;
    });
    return lines;
}

TEST_F(DocumentModel, LinesComeAsTheTextHoldsThemAndTheVisitCanStop) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    // Characters the text box keeps as stand-ins come back as themselves.
    const QString odd = QString(QChar(0x2028)) + QChar(0x2029) + QChar(0xFDD0) + QChar(0xFDD1);
    window->txtHtml()->SetText("<p>" + odd + "</p>\r\n\r\nlast");
    // Each CR LF ends a line and is no part of it, so two in a row leave an empty line between.
    // U+2028 and U+2029 must not split the first line.
    EXPECT_EQ(LinesOf(*window->document()), (QStringList{"<p>" + odd + "</p>", "", "last"}));
    EXPECT_EQ(LinesOf(*window->document(), 1), QStringList{"<p>" + odd + "</p>"});
    EXPECT_EQ(window->document()->lineCount(), 3);

    window->txtHtml()->SetText("");
    // An empty text still has one line, the empty one.
    EXPECT_EQ(LinesOf(*window->document()), QStringList{""});
}

TEST_F(DocumentModel, TheWindowTitleAndTheStatusPanelFollowTheDocument) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    Document *document = window->document();
    document->setCaption("/tmp/a [*] b.html");
    // Qt reads [*] in a window title as the place for its modified mark and shows a doubled one
    // literally, so the caption's own [*] has to arrive doubled.
    EXPECT_EQ(window->subWindow()->windowTitle(), "/tmp/a [*][*] b.html");
    EXPECT_EQ(DocumentPanel(*frame), "Ln 1, Col 1   UTF-8   LF");
    document->setFormat(TextFileFormat{TextEncoding::Windows1252, false, LineEnd::CrLf});
    // Only the document was changed; the panel has to pick up encoding and line end from its
    // signals.
    EXPECT_EQ(DocumentPanel(*frame), "Ln 1, Col 1   Windows-1252   CR LF");
    document->setChanged(true);
    EXPECT_EQ(DocumentPanel(*frame), "Ln 1, Col 1   Windows-1252   CR LF   Modified");
}

TEST_F(DocumentModel, TheToolbarFollowsWindowsClosingWithoutBeingTold) {
    MainFrame &frame = StartFrame();
    DocumentWindow *first = NewDocument();
    DocumentWindow *second = NewDocument();
    ASSERT_TRUE(frame.toolButton("Save")->isEnabled());
    // The other window stays open and active: its buttons stay usable.
    second->closeConfirmed();
    QApplication::processEvents();
    EXPECT_EQ(ActiveDocument(), first);
    EXPECT_TRUE(frame.toolButton("Save")->isEnabled());
    first->closeConfirmed();
    QApplication::processEvents();
    EXPECT_FALSE(frame.toolButton("Save")->isEnabled());
    EXPECT_TRUE(frame.toolButton("New")->isEnabled());
}

TEST_F(DocumentModel, TheWindowsHoldingAFileAreFoundByItsPath) {
    StartFrame();
    const QString path = TempPath("held.html");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<p>held</p>");
    }
    DocumentWindow *untitled = NewDocument();
    untitled->txtHtml()->SetText("keeps this window from taking the file");
    // The untitled window has text by now, so the load has to open a second window. Both are
    // needed below: one that holds the file and one that holds none.
    DocumentWindow *holding = LoadDocument(path);
    ASSERT_NE(holding, nullptr);
    ASSERT_NE(holding, untitled);
    EXPECT_EQ(Documents().windowsHolding(path), QVector<DocumentWindow *>{holding});
    EXPECT_TRUE(Documents().windowsHolding(TempPath("other.html")).isEmpty());
    // An untitled window holds no file, whatever its caption.
    EXPECT_TRUE(Documents().windowsHolding("").isEmpty());
    EXPECT_TRUE(Documents().windowsHolding(untitled->document()->caption()).isEmpty());
    holding->closeConfirmed();
    QApplication::processEvents();
    // A closed window must drop out of the search, or a later caller would be given a window that
    // is gone.
    EXPECT_TRUE(Documents().windowsHolding(path).isEmpty());
}

} // namespace
} // namespace tarvane::test
