// The HTML menu and the QuickTag toolbar: what each item writes in lower and upper case,
// with and without a selection, in plain and in coloured view; the undo of an insertion.

#include "AuthoringFixture.h"

#include "authoring/HtmlMenuTable.h"
#include "editor/Document.h"
#include "editor/TagInsertion.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <map>

namespace tarvane::test {
namespace {

// What each item writes in lower case around the selection {S}, as the menu's
// description lists it.
const std::map<QString, QString> &MenuResults() {
    // Built at the first call and then shared by reference. The key is the menu item's id and {S}
    // marks where the selection goes. Items that write a start tag alone have {S} at the end, so
    // the selection follows the tag. A new tag item in the menu needs a row here, or the first
    // test fails.
    static const std::map<QString, QString> results = {
        {"mnuHtmlTopIndex0", "<html>{S}</html>"},
        {"mnuHtmlTopIndex1", "<head>{S}</head>"},
        {"mnuHtmlTopIndex2", "<title>{S}</title>"},
        {"mnuHtmlTopIndex3", "<meta>{S}"},
        {"mnuHtmlTopIndex4",
         "<body bgcolor=\"\" text=\"\" link=\"\" vlink=\"\" alink=\"\">{S}</body>"},
        {"mnuhtmlFrameIndex0", "<frameset rows=\"\" cols=\"\">{S}</frameset>"},
        {"mnuhtmlFrameIndex1", "<frame src=\"\" name=\"\">{S}"},
        {"mnuhtmlFrameIndex2", "<noframes>{S}</noframes>"},
        {"mnuHtmlFormatHeadingIndex0", "<h1>{S}</h1>"},
        {"mnuHtmlFormatHeadingIndex1", "<h2>{S}</h2>"},
        {"mnuHtmlFormatHeadingIndex2", "<h3>{S}</h3>"},
        {"mnuHtmlFormatHeadingIndex3", "<h4>{S}</h4>"},
        {"mnuHtmlFormatHeadingIndex4", "<h5>{S}</h5>"},
        {"mnuHtmlFormatHeadingIndex5", "<h6>{S}</h6>"},
        {"mnuHtmlFormatLogicalFont", "<font>{S}</font>"},
        {"mnuHtmlFormatLogicalIndex0", "<b>{S}</b>"},
        {"mnuHtmlFormatLogicalIndex1", "<i>{S}</i>"},
        {"mnuHtmlFormatLogicalIndex2", "<u>{S}</u>"},
        {"mnuHtmlFormatLogicalIndex3", "<strike>{S}</strike>"},
        {"mnuHtmlFormatLogicalIndex4", "<sup>{S}</sup>"},
        {"mnuHtmlFormatLogicalIndex5", "<sub>{S}</sub>"},
        {"mnuHtmlFormatLogicalCenter", "<center>{S}</center>"},
        {"mnuHtmlFormatPhysicalIndex0", "<address>{S}</address>"},
        {"mnuHtmlFormatPhysicalIndex1", "<big>{S}</big>"},
        {"mnuHtmlFormatPhysicalIndex2", "<cite>{S}</cite>"},
        {"mnuHtmlFormatPhysicalIndex3", "<code>{S}</code>"},
        {"mnuHtmlFormatPhysicalIndex4", "<dfn>{S}</dfn>"},
        {"mnuHtmlFormatPhysicalIndex5", "<em>{S}</em>"},
        {"mnuHtmlFormatPhysicalIndex6", "<kbd>{S}</kbd>"},
        {"mnuHtmlFormatPhysicalIndex7", "<samp>{S}</samp>"},
        {"mnuHtmlFormatPhysicalIndex8", "<small>{S}</small>"},
        {"mnuHtmlFormatPhysicalIndex9", "<strong>{S}</strong>"},
        {"mnuHtmlFormatPhysicalIndex10", "<tt>{S}</tt>"},
        {"mnuHtmlFormatPhysicalIndex11", "<var>{S}</var>"},
        {"mnuHtmlFormatIndex0", "<hr>{S}"},
        {"mnuHtmlFormatIndex1", "<!--{S}-->"},
        {"mnuHtmlFormatIndex2", "<br>{S}"},
        {"mnuHtmlFormatIndex3", "<p>{S}"},
        {"mnuHtmlFormatIndex4", "<pre>{S}</pre>"},
        {"mnuHtmlListItem", "<li>{S}"},
        {"mnuHtmlListIndex0", "<ul>\r\n<li>{S}\r\n</ul>"},
        {"mnuHtmlListIndex1", "<ol>\r\n<li>{S}\r\n</ol>"},
        {"mnuHtmlListIndex2", "<dl>\r\n<dt>{S}\r\n</dl>"},
        {"mnuHtmlLinkIndex0", "<a href=\"\" target=\"\">{S}</a>"},
        {"mnuHtmlLinkIndex1", "<a href=\"#\">{S}</a>"},
        {"mnuHtmlLinkIndex2", "<a name=\"\">{S}"},
        {"mnuHtmlLinkIndex3", "<img src=\"\" alt=\"\" hspace=\"\" vspace=\"\" height=\"\" "
                              "width=\"\" align=\"\" border=\"\">{S}"},
        {"mnuHtmlTableIndex0", "<table align=\"\" border=\"\" cellpadding=\"\" "
                               "cellspacing=\"\" width=\"\">{S}</table>"},
        {"mnuHtmlTableIndex1", "<caption>{S}</caption>"},
        {"mnuHtmlTableIndex2", "<th colspan=\"\" rowspan=\"\" align=\"\" valign=\"\">{S}</th>"},
        {"mnuHtmlTableIndex3", "<tr align=\"\" valign=\"\">{S}</tr>"},
        {"mnuHtmlTableIndex4", "<td  colspan=\"\" rowspan=\"\" align=\"\" valign=\"\">{S}</td>"},
        {"mnuHtmlFormForm", "<form action=\"\" method=\"\">{S}</form>"},
        {"mnuHtmlFormInputIndex0", "<input type=\"button\" value=\"\" name=\"\">{S}"},
        {"mnuHtmlFormInputIndex1", "<input type=\"checkbox\" name=\"\" value=\"\">{S}"},
        {"mnuHtmlFormInputIndex2", "<input type=\"hidden\" name=\"\" value=\"\">{S}"},
        {"mnuHtmlFormInputIndex3", "<input type=\"image\" src=\"\">{S}"},
        {"mnuHtmlFormInputIndex4", "<input type=\"password\" name=\"\" size=\"\" value=\"\">{S}"},
        {"mnuHtmlFormInputIndex5", "<input type=\"radio\" name=\"\" value=\"\">{S}"},
        {"mnuHtmlFormInputIndex6", "<input type=\"reset\">{S}"},
        {"mnuHtmlFormInputIndex7", "<input type=\"submit\" name=\"\" value=\"\">{S}"},
        {"mnuHtmlFormInputIndex8", "<input type=\"text\" name=\"\" size=\"\" value=\"\">{S}"},
        {"mnuHtmlFormIndex0", "<select>\r\n<option>{S}\r\n</select>"},
        {"mnuHtmlFormIndex1", "<option>{S}"},
        {"mnuHtmlFormIndex2", "<textarea name=\"\" cols=\"\" rows=\"\">{S}</textarea>"},
        {"mnuhtmlNetscapeIndex0", "<blink>{S}</blink>"},
        {"mnuhtmlNetscapeIndex1", "<embed src=\"\" width=\"\" height=\"\">{S}</embed>"},
        {"mnuhtmlExploreIndex0", "<bgsound src=\"\" loop=\"\">{S}"},
        {"mnuhtmlExploreIndex1",
         "<marquee align=\"\" behavior=\"\" bgcolor=\"\" direction=\"\" height=\"\" width=\"\" "
         "hspace=\"\" vspace=\"\" loop=\"\" scrollamount=\"\" scrolldelay=\"\">{S}</marquee>"},
        {"mnuhtmlOtherEscapeIndex0", "&lt;{S}"},
        {"mnuhtmlOtherEscapeIndex1", "&gt;{S}"},
        {"mnuhtmlOtherEscapeIndex2", "&#177;{S}"},
        {"mnuhtmlOtherEscapeIndex3", "&amp;{S}"},
        {"mnuhtmlOtherEscapeIndex4", "&quot;{S}"},
        {"mnuhtmlOtherEscapeIndex5", "&#188;{S}"},
        {"mnuhtmlOtherEscapeIndex6", "&#189;{S}"},
        {"mnuhtmlOtherEscapeIndex7", "&#190;{S}"},
        {"mnuhtmlOtherEscapeIndex8", "&copy;{S}"},
        {"mnuhtmlOtherEscapeIndex9", "&reg;{S}"},
        {"mnuhtmlOtherEscapeIndex10", "&#185;{S}"},
        {"mnuhtmlOtherEscapeIndex11", "&#178;{S}"},
        {"mnuhtmlOtherEscapeIndex12", "&#179;{S}"},
        {"mnuhtmlOtherIndex0", "<basefont size=\"\">{S}"},
        {"mnuhtmlOtherIndex1", "<nobr>{S}</nobr>"},
        {"mnuhtmlOtherIndex2", "<script language=\"\">{S}</script>"},
        {"mnuhtmlOtherIndex3", "<wbr>{S}"},
    };
    return results;
}

// The expected text: the template in the chosen case (the comment never changes), the
// selection as it is.
QString Expected(const QString &id, const QString &tmpl, bool upper, const QString &selection) {
    // The marker is put in capitals along with the tags, and being a capital S already it comes
    // through unchanged for the replacement below.
    QString text = upper && id != "mnuHtmlFormatIndex1" ? tmpl.toUpper() : tmpl;
    // The selection goes in after the change of case, so its own letters stay as they are:
    // <b>{S}</b> with abc in upper case gives <B>abc</B>.
    return text.replace("{S}", selection);
}

using HtmlMenu = AuthoringTest;

// Checks the menu against the table in both directions: each item that writes tags must have a
// row, and the count at the end shows that no row is left without an item.
TEST_F(HtmlMenu, EveryItemWritesItsTagsAroundTheSelectionInThePreferredCase) {
    int items = 0;
    for (const HtmlMenuItem &item : HtmlMenuItems()) {
        // Entries without a tag action write nothing into the text and have no row in the table.
        if (item.action == TagAction::None)
            continue;
        ++items;
        const QString id = QString::fromUtf8(item.row.id);
        ASSERT_TRUE(MenuResults().count(id)) << id.toStdString();
        for (bool upper : {false, true}) {
            // The mixed case of Here shows up a change in either direction, while abc would hide
            // one to lower case.
            for (const QString &selection : {QString("abc"), QString("Here")}) {
                SetUppercase(upper);
                // The brackets stand outside the selection. They must come out untouched, which
                // proves that the insertion replaced the selected part and nothing around it.
                Select("[" + selection + "]", 1, int(selection.size()));
                window->action(id)->trigger();
                // Line ends are brought to a bare line feed on both sides, and the caret check
                // below relies on that too, because a position counts a line break as one
                // character.
                const QString expected =
                    Expected(id, MenuResults().at(id), upper, selection).replace("\r\n", "\n");
                EXPECT_EQ(box->Text().replace("\r\n", "\n"), "[" + expected + "]")
                    << id.toStdString() << (upper ? " upper" : " lower");
                // The caret stands after the inserted text, nothing selected.
                EXPECT_EQ(box->SelStart(), 1 + expected.size()) << id.toStdString();
                EXPECT_EQ(box->SelLength(), 0) << id.toStdString();
            }
        }
        messages.Clear();
    }
    // Each counted item was found in the table, so an equal count leaves no row that the menu does
    // not use.
    EXPECT_EQ(items, int(MenuResults().size()));
}

TEST_F(HtmlMenu, WithNothingSelectedTheTagsStandAlone) {
    struct Case {
        const char *id;
        bool upper;
        QString expected;
    };
    // The rows pick out what differs between the forms: a pair of tags, a single tag, a comment
    // that reads the same in both cases, attribute names in capitals, and entities. A named entity
    // changes its case with the setting, a numeric one has no letters to change.
    const Case cases[] = {
        {"mnuHtmlFormatLogicalIndex0", false, "<b></b>"},
        {"mnuHtmlFormatLogicalIndex0", true, "<B></B>"},
        {"mnuHtmlFormatIndex0", false, "<hr>"},
        {"mnuHtmlFormatIndex1", false, "<!---->"},
        {"mnuHtmlFormatIndex1", true, "<!---->"},
        {"mnuHtmlLinkIndex0", true, "<A HREF=\"\" TARGET=\"\"></A>"},
        {"mnuhtmlOtherEscapeIndex3", false, "&amp;"},
        {"mnuhtmlOtherEscapeIndex3", true, "&AMP;"},
        {"mnuhtmlOtherEscapeIndex2", true, "&#177;"},
        {"mnuHtmlListIndex0", false, "<ul>\r\n<li>\r\n</ul>"},
        {"mnuHtmlListItem", true, "<LI>"},
    };
    for (const Case &c : cases) {
        SetUppercase(c.upper);
        Select("", 0, 0);
        window->action(c.id)->trigger();
        // Compared without converting line ends, so the list row also checks that the text box
        // hands out its breaks as CR LF.
        EXPECT_EQ(box->Text(), c.expected) << c.id;
        // TextLength is used and not the length of the expected string, since positions count a
        // break as one. The empty list holds 17 characters with CR LF, but its caret stands at
        // 4+1+4+1+5 = 15.
        EXPECT_EQ(box->SelStart(), box->TextLength()) << c.id;
    }
}

TEST_F(HtmlMenu, CaptionsAccessKeysAndShortcutsAreTheMenusOwn) {
    struct Case {
        const char *id, *caption, *shortcut;
    };
    // An empty shortcut stands for an item without one and compares equal to an empty key
    // sequence. In a caption one ampersand marks the access key and a double one shows a real
    // ampersand, which is why the entity for it reads &&.
    const Case cases[] = {
        {"mnuHtml", "&HTML", ""},
        {"mnuHtmlFormatHeadingIndex2", "H&3", ""},
        {"mnuHtmlFormatLogicalIndex0", "&Bold", "Ctrl+B"},
        {"mnuHtmlFormatLogicalIndex1", "&Italic", "Ctrl+I"},
        {"mnuHtmlFormatLogicalIndex2", "&Underline", "Ctrl+U"},
        {"mnuHtmlFormatPhysicalIndex0", "&Address", "Ctrl+W"},
        {"mnuHtmlFormatPhysicalIndex7", "&Sam&ple", ""},
        {"mnuHtmlFormatIndex0", "Horizontal &Rule", "Ctrl+H"},
        {"mnuHtmlFormatIndex1", "&Comment", "Ctrl+T"},
        {"mnuHtmlFormatIndex2", "&Line Break", "Ctrl+L"},
        {"mnuHtmlFormatIndex3", "Para&graph", "Ctrl+G"},
        {"mnuHtmlFormatIndex4", "Pre&formated", "Ctrl+R"},
        {"mnuHtmlListIndex0", "&Bulleted", "Ctrl+D"},
        {"mnuHtmlListIndex1", "&Numbered", "Ctrl+E"},
        {"mnuHtmlListIndex2", "&Definition", "Ctrl+F"},
        {"mnuhtmlExploreIndex0", "Back&Ground Sound", ""},
        {"mnuhtmlOtherEscapeIndex2", "\u00b1", ""},
        {"mnuhtmlOtherEscapeIndex3", "&&", ""},
        {"mnuhtmlOtherEscapeIndex8", "\u00a9", ""},
        {"mnuhtmlOtherEscapeIndex12", "\u00b3", ""},
    };
    for (const Case &c : cases) {
        QAction *action = window->action(c.id);
        // The pointer is used in the next lines, so an id that is not found has to end the test
        // here.
        ASSERT_TRUE(action) << c.id;
        // The captions with signs such as the plus-minus are UTF-8 bytes in the table and are
        // decoded as such before the comparison.
        EXPECT_EQ(action->text(), QString::fromUtf8(c.caption)) << c.id;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(c.shortcut))) << c.id;
    }
    QStringList bar;
    for (QMenu *menu : window->menus())
        bar << menu->title();
    EXPECT_EQ(bar.mid(0, 5), (QStringList{"&File", "&Edit", "&HTML", "&Insert", "&Tools"}));
    // Tools is the fifth title, at index 4, so Options has to follow directly at index 5. What
    // comes after it is left open.
    EXPECT_EQ(bar.indexOf("&Tools") + 1, bar.indexOf("&Options"));
    QStringList submenus;
    for (QAction *action : window->menu("mnuHtml")->actions())
        submenus << action->text();
    // The whole list is compared in order. A separator would add an empty text, so this also says
    // that the menu has none at this level.
    EXPECT_EQ(submenus,
              (QStringList{"&Top Level", "&Frames", "&Format", "&Lists", "&Hyperlink", "&Tables",
                           "&Forms", "&Netscape", "&Explorer", "Escape &Sequences", "&Other"}));
}

// Uses the plain view as the yardstick: each item is run there first, and the coloured view must
// then give the same text and caret. The colours themselves are checked in the two tests that
// follow.
TEST_F(HtmlMenu, ColoredViewGivesThePlainTextWithTheNewTagsColored) {
    for (const HtmlMenuItem &item : HtmlMenuItems()) {
        if (item.action == TagAction::None)
            continue;
        const QString id = QString::fromUtf8(item.row.id);
        for (bool upper : {false, true}) {
            SetUppercase(upper);
            SetColoredView(false);
            // The selection runs over a line end, and its length of 3 is x, the break and y. An
            // insertion that counted CR LF as two would put its closing tag or the caret in the
            // wrong place.
            Select("[x\r\ny]", 1, 3);
            window->action(id)->trigger();
            const QString plain = box->Text();
            const int plainCaret = box->SelStart();
            SetColoredView(true);
            // Starts again from the same text and selection, since the first run has changed both.
            Select("[x\r\ny]", 1, 3);
            window->action(id)->trigger();
            EXPECT_EQ(box->Text(), plain) << id.toStdString();
            EXPECT_EQ(box->SelStart(), plainCaret) << id.toStdString();
            EXPECT_EQ(box->SelLength(), 0) << id.toStdString();
        }
        messages.Clear();
    }
}

TEST_F(HtmlMenu, ColoredWrapKeepsTheSelectionsColorsAndColorsTheNewTags) {
    SetColoredView(true);
    Select("x<i>y</i>z", 0, 10);
    // Start and length: in x<i>y</i>z the opening tag covers positions 1 to 3 and the closing tag
    // 5 to 8.
    ColorAsTag(1, 3);
    ColorAsTag(5, 4);
    // The wrap works on the current selection, so the whole text is selected once more after the
    // colouring.
    box->SetSelection(0, 10);
    window->action("mnuHtmlFormatLogicalIndex0")->trigger(); // Bold
    EXPECT_EQ(box->Text(), "<b>x<i>y</i>z</b>");
    // One sign for each character: T for the tag colour, a dot for black, a question mark for
    // another colour. The old tags keep their colour, the new <b> and </b> get it, and x, y and z
    // stay black.
    EXPECT_EQ(ColorShape(), "TTT.TTT.TTTT.TTTT");

    // A colour that is neither black nor the tag colour survives the wrap too.
    Select("ab", 0, 2);
    box->ColorRanges({{1, 1}}, QColor(200, 0, 0));
    box->SetSelection(0, 2);
    window->action("mnuHtmlFormatIndex4")->trigger(); // Preformatted
    EXPECT_EQ(box->Text(), "<pre>ab</pre>");
    // Five signs for <pre>, a dot for a, a question mark for the b coloured above, six for </pre>.
    // Colouring the wrapped text anew from black would lose the question mark.
    EXPECT_EQ(ColorShape(), "TTTTT.?TTTTTT");
}

TEST_F(HtmlMenu, ColoredInsertionsColorOnlyTheirTags) {
    struct Case {
        const char *id;
        QString text, shape;
    };
    SetColoredView(true);
    // The shape has one sign for a line break although the text has two characters there. The
    // numbered list is therefore 19 characters of text but 17 signs: 4 for <ol>, the break, 4 for
    // <li>, then a, b and a break, and 5 for </ol>.
    const Case cases[] = {
        {"mnuHtmlFormatIndex0", "<hr>ab", "TTTT.."},       // tag before the selection
        {"mnuHtmlFormatIndex1", "<!--ab-->", "TTTTTTTTT"}, // a comment is one tag
        {"mnuhtmlOtherEscapeIndex0", "&lt;ab", "......"},  // no tag in an entity
        {"mnuHtmlListIndex1", "<ol>\r\n<li>ab\r\n</ol>", "TTTT.TTTT...TTTTT"},
    };
    for (const Case &c : cases) {
        Select("ab", 0, 2);
        window->action(c.id)->trigger();
        EXPECT_EQ(box->Text(), c.text) << c.id;
        EXPECT_EQ(ColorShape(), c.shape) << c.id;
    }
}

// Each insertion has to be one step in the undo history, although it may write on both sides of
// the selection and, in the coloured view, set colours as well. Otherwise the first Undo would
// leave half a tag pair or take back a colour alone.
TEST_F(HtmlMenu, OneUndoRemovesOneWholeInsertionInBothViews) {
    for (bool colored : {false, true}) {
        SetColoredView(colored);
        Select("abc", 0, 3);
        window->action("mnuHtmlFormatLogicalIndex0")->trigger(); // <b>abc</b>
        // After an insertion the caret stands at the end with nothing selected, so the whole text
        // is selected again for the next wrap.
        box->SetSelection(0, box->TextLength());
        window->action("mnuHtmlFormatLogicalIndex1")->trigger(); // <i><b>abc</b></i>
        // Position 3 is right behind <i>, so the rule goes between the two opening tags.
        box->SetSelection(3, 0);
        window->action("mnuHtmlFormatIndex0")->trigger(); // <i><hr><b>abc</b></i>
        ASSERT_EQ(box->Text(), "<i><hr><b>abc</b></i>");
        // Three insertions are taken back in reverse: first the rule, then italic, then bold, and
        // the text checked after each step shows where a step was too large or too small.
        box->Undo();
        EXPECT_EQ(box->Text(), "<i><b>abc</b></i>") << colored;
        box->Undo();
        EXPECT_EQ(box->Text(), "<b>abc</b>") << colored;
        box->Undo();
        EXPECT_EQ(box->Text(), "abc") << colored;
    }
}

TEST_F(HtmlMenu, ShortcutsActOnTheActiveWindowOnly) {
    DocumentWindow *second = NewDocument();
    // Lets the change of the active window take effect before the keys are sent, as both windows
    // have the same shortcuts.
    QApplication::processEvents();
    second->txtHtml()->SetFocus();
    QTest::keyClick(second->txtHtml()->focusProxy(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(second->txtHtml()->focusProxy(), Qt::Key_H, Qt::ControlModifier);
    // Ctrl+B leaves the caret behind </b>, so the rule from Ctrl+H follows the pair and does not
    // land inside it.
    EXPECT_EQ(second->txtHtml()->Text(), "<b></b><hr>");
    EXPECT_EQ(box->Text(), "");
}

TEST_F(HtmlMenu, RightClickInTheTextPopsUpTheMenu) {
    Select("abc", 2, 0);
    // The signal is emitted directly, so no real click moves the caret: the position noted is the
    // 2 set by Select, not the place of the point given here.
    emit box->MouseDown(Qt::LeftButton, QPoint(1, 1));
    EXPECT_EQ(window->document()->coloring.ClickPosition, 2);
    emit box->MouseDown(Qt::RightButton, QPoint(1, 1));
    // A right press clears the noted position to -1 and pops up the menu.
    EXPECT_EQ(window->document()->coloring.ClickPosition, -1);
    QMenu *html = window->menu("mnuHtml");
    EXPECT_TRUE(html->isVisible());
    // Closed again so that the open popup does not reach into the next test.
    html->hide();
}

TEST_F(HtmlMenu, ARightClickOpensTheHtmlMenuAndNoOther) {
    Select("abc", 1, 0);
    // What the window system delivers for a right click: the press, then the context menu
    // request.
    const QPoint at = box->CaretRect(box->CaretPosition()).center();
    QTest::mousePress(box->ViewArea(), Qt::RightButton, {}, at);
    // The simulated mouse press brings no context menu request with it, so the request is sent by
    // hand, with the point both in the view and on the screen.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->ViewArea()->mapToGlobal(at));
    QApplication::sendEvent(box->ViewArea(), &request);
    QTest::mouseRelease(box->ViewArea(), Qt::RightButton, {}, at);
    QApplication::processEvents();

    QList<QMenu *> shown;
    // A popup menu is a top-level widget, so this finds each menu that is open, including one that
    // the text view might have put up itself.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible())
            shown << menu;
    // Hidden before the check below, because a failing ASSERT would leave the test with the menus
    // still open.
    for (QMenu *menu : shown)
        menu->hide();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], window->menu("mnuHtml"));
}

using QuickTags = AuthoringTest;

// Drives the toolbar by button key and not through the menu. Each key runs in both cases, with and
// without a selection, and the keyboard focus must be back in the text afterwards.
TEST_F(QuickTags, EveryButtonWritesItsTagsAndGivesTheFocusBack) {
    struct Case {
        const char *key;
        QString result; // lower case, around {S}
    };
    // The last two rows name no button. The text has to stay as it was for them, so their result
    // is the bare marker, and bold in small letters shows that Bold is matched with its case.
    const Case cases[] = {
        {"Head1", "<h1>{S}</h1>"},
        {"Head2", "<h2>{S}</h2>"},
        {"Head3", "<h3>{S}</h3>"},
        {"Head4", "<h4>{S}</h4>"},
        {"Head5", "<h5>{S}</h5>"},
        {"Head6", "<h6>{S}</h6>"},
        {"Bold", "<b>{S}</b>"},
        {"Italic", "<i>{S}</i>"},
        {"Underline", "<u>{S}</u>"},
        {"Center", "<center>{S}</center>"},
        {"Address", "<address>{S}</address>"},
        {"Hr", "<hr>{S}"},
        {"Preformatted", "<pre>{S}</pre>"},
        {"Comment", "<!--{S}-->"},
        {"Break", "<br>{S}"},
        {"Paragraph", "<p>{S}"},
        {"Table", "<table align=\"\" border=\"\" cellpadding=\"\" cellspacing=\"\" "
                  "width=\"\">{S}</table>"},
        {"TableRow", "<tr align=\"\" valign=\"\">{S}</tr>"},
        {"TableData", "<td  colspan=\"\" rowspan=\"\" align=\"\" valign=\"\">{S}</td>"},
        {"ListItem", "<li>{S}"},
        {"Number", "<ol>\r\n<li>{S}\r\n</ol>"},
        {"Bullet", "<ul>\r\n<li>{S}\r\n</ul>"},
        {"Definition", "<dl>\r\n<dt>{S}\r\n</dl>"},
        {"NoSuchKey", "{S}"},
        {"bold", "{S}"}, // keys compare exactly
    };
    for (const Case &c : cases) {
        for (bool upper : {false, true}) {
            for (const QString &selection : {QString(), QString("abc")}) {
                SetUppercase(upper);
                Select(selection, 0, int(selection.size()));
                // Takes the focus away from the text box first; without this the focus check below
                // would pass even if the click did nothing about it.
                frame->setFocus();
                frame->quickTagClicked(c.key);
                // Works on a copy, so the row can be used again for the other selection. Number in
                // upper case around abc gives <OL>, <LI>abc and </OL> on three lines, with abc
                // left small.
                QString expected =
                    upper && QString(c.key) != "Comment" ? c.result.toUpper() : c.result;
                expected.replace("{S}", selection);
                EXPECT_EQ(box->Text(), expected) << c.key << (upper ? " upper" : " lower");
                // Holds for the unknown keys too: the focus returns even when nothing is written.
                EXPECT_TRUE(box->hasFocus()) << c.key;
            }
        }
        messages.Clear();
    }
}

} // namespace
} // namespace tarvane::test
