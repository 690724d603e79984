/*
 * Pins the exact text of generated frame pages: the frameset for each of the six layouts, the
 * head, the preview, and the two pieces that wrap an existing document. Most tests start from
 * Frames(), change a few options and compare the result character by character, so spaces and line
 * breaks count as much as the tags. Expected strings are written out or joined from small
 * constants, never taken from the functions under test.
 */
#include "core/FramesHtml.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Sets only the layout, addresses and names; sizes, border, resizing and scrolling keep the
// defaults of FramesOptions, which the first test depends on. All three frames are filled even for
// layouts that show two, so a third frame written by mistake would appear in the output.
FramesOptions Frames(int layout) {
    FramesOptions options;
    options.layout = layout;
    options.urls = {"a.htm", "b.htm", "c.htm"};
    options.names = {"left", "top", "bottom"};
    return options;
}

// Indents of the expected text: 8 spaces for what sits directly in the outer frameset, 16 for
// frames in the nested one.
const QString b8(8, u' ');
const QString b16(16, u' ');

TEST(BuildFrameset, EveryLayoutWithTheDefaults) {
    const QString f1 = "<frame src=\"a.htm\" name=\"left\" scrolling=\"auto\">\r\n";
    const QString f2 = "<frame src=\"b.htm\" name=\"top\" scrolling=\"auto\">\r\n";
    const QString f3 = "<frame src=\"c.htm\" name=\"bottom\" scrolling=\"auto\">\r\n";
    const QString end = "\r\n<noframes>";
    // Entry layout - 1 holds the text for a layout. Layouts 1 to 3 split the page into columns
    // first, 4 to 6 into rows. In 2 and 5 the second half is split again, in 3 and 6 the first
    // half. Two indents break the pattern and must stay so for the comparison to hold: 5 spaces
    // before the second frame of layout 4, and 15 before the second nested frame of layout 6.
    const QString expected[kFrameLayouts] = {
        "<frameset cols=\"50%,*\" border=\"yes\">\r\n" + b8 + f1 + b8 + f2 + end,
        "<frameset cols=\"50%,*\" border=\"yes\">\r\n" + b8 + f1 + b8 +
            "<frameset rows=\"50%,*\" border=\"yes\">\r\n" + b16 + f2 + b16 + f3 + b8 +
            "</frameset>\r\n" + end,
        "<frameset cols=\"50%,*\" border=\"yes\">\r\n" + b8 +
            "<frameset rows=\"50%,*\" border=\"yes\">\r\n" + b16 + f1 + b16 + f2 + b8 +
            "</frameset>\r\n" + b8 + f3 + end,
        "<frameset rows=\"50%,*\" border=\"yes\">\r\n" + b8 + f1 + "     " + f2 + end,
        "<frameset rows=\"50%,*\" border=\"yes\">\r\n" + b8 + f1 + b8 +
            "<frameset cols=\"50%,*\" border=\"yes\">\r\n" + b16 + f2 + b16 + f3 + b8 +
            "</frameset>\r\n" + end,
        "<frameset rows=\"50%,*\" border=\"yes\">\r\n" + b8 +
            "<frameset cols=\"50%,*\" border=\"yes\">\r\n" + b16 + f1 + QString(15, u' ') + f2 +
            b8 + "</frameset>\r\n" + b8 + f3 + end,
    };
    for (int layout = 1; layout <= kFrameLayouts; ++layout)
        EXPECT_EQ(BuildFrameset(Frames(layout), TagCase::Lower), expected[layout - 1]) << layout;
}

TEST(BuildFrameset, BorderOffResizingOffAndUpperCase) {
    const QString F1 = "<FRAME SRC=\"a.htm\" NAME=\"left\" SCROLLING=\"no\" NORESIZE>\r\n";
    const QString F2 = "<FRAME SRC=\"b.htm\" NAME=\"top\" SCROLLING=\"no\" NORESIZE>\r\n";
    const QString F3 = "<FRAME SRC=\"c.htm\" NAME=\"bottom\" SCROLLING=\"no\" NORESIZE>\r\n";
    const QString END = "\r\n<NOFRAMES>";
    // Unequal sizes show which option feeds which split. With sizeA = 20 and sizeB = 30, layouts
    // 1, 2, 4 and 5 open with 20%, and the nested split of 2 and 5 uses 30%. In layouts 3 and 6
    // sizeB belongs to the last frame, so the outer split is 100 - 30 = 70% and the nested one
    // takes 20%. The border value follows the tag case in the outer frameset but stays lower case
    // in the nested one, as does the scrolling value.
    const QString expected[kFrameLayouts] = {
        "<FRAMESET COLS=\"20%,*\" BORDER=\"NO\">\r\n" + b8 + F1 + b8 + F2 + END,
        "<FRAMESET COLS=\"20%,*\" BORDER=\"NO\">\r\n" + b8 + F1 + b8 +
            "<FRAMESET ROWS=\"30%,*\" BORDER=\"no\">\r\n" + b16 + F2 + b16 + F3 + b8 +
            "</FRAMESET>\r\n" + END,
        "<FRAMESET COLS=\"70%,*\" BORDER=\"NO\">\r\n" + b8 +
            "<FRAMESET ROWS=\"20%,*\" BORDER=\"no\">\r\n" + b16 + F1 + b16 + F2 + b8 +
            "</FRAMESET>\r\n" + b8 + F3 + END,
        "<FRAMESET ROWS=\"20%,*\" BORDER=\"NO\">\r\n" + b8 + F1 + "     " + F2 + END,
        "<FRAMESET ROWS=\"20%,*\" BORDER=\"NO\">\r\n" + b8 + F1 + b8 +
            "<FRAMESET COLS=\"30%,*\" BORDER=\"no\">\r\n" + b16 + F2 + b16 + F3 + b8 +
            "</FRAMESET>\r\n" + END,
        "<FRAMESET ROWS=\"70%,*\" BORDER=\"NO\">\r\n" + b8 +
            "<FRAMESET COLS=\"20%,*\" BORDER=\"no\">\r\n" + b16 + F1 + QString(15, u' ') + F2 + b8 +
            "</FRAMESET>\r\n" + b8 + F3 + END,
    };
    for (int layout = 1; layout <= kFrameLayouts; ++layout) {
        FramesOptions options = Frames(layout);
        options.sizeA = 20;
        options.sizeB = 30;
        options.border = false;
        options.resizable = false;
        // Scroll index 0, the default, gives "auto", 1 gives "yes" and 2 gives "no".
        options.scroll = 2;
        EXPECT_EQ(BuildFrameset(options, TagCase::Upper), expected[layout - 1]) << layout;
    }
}

TEST(BuildFrameset, OptionsAndSizes) {
    struct Case {
        const char *name;
        FramesOptions options;
        // Either the whole frameset, ending in "<noframes>", or just its first line when only the
        // outer split matters.
        QString expected;
    };
    FramesOptions noBorder = Frames(1);
    noBorder.border = false;
    noBorder.resizable = false;
    // Layout 3 gives the outer split what sizeB leaves over: 100 - 30 = 70%.
    FramesOptions b30 = Frames(3);
    b30.sizeB = 30;
    // The upper end of the range: 100 - 100 leaves 0%, which is still written as a percentage.
    FramesOptions b100 = Frames(3);
    b100.sizeB = 100;
    FramesOptions yes = Frames(4);
    yes.scroll = 1;
    // Emptied lists must not stop the frames from being written; both attributes stay, with empty
    // values.
    yes.urls = {};
    yes.names = {};
    FramesOptions odd = Frames(1);
    // An index beyond the known ones falls back to "no".
    odd.scroll = 7;
    odd.border = true;
    odd.resizable = false;
    // Addresses go out as given: the umlaut is not encoded and the capitals survive lower-case
    // tags. The empty third one is not used, as layout 1 has two frames.
    odd.urls = {"http://x/Ä.htm", "B.HTM", ""};
    const Case cases[] = {
        {"border and resizing off", noBorder,
         "<frameset cols=\"50%,*\" border=\"no\">\r\n" + b8 +
             "<frame src=\"a.htm\" name=\"left\" scrolling=\"auto\" noresize>\r\n" + b8 +
             "<frame src=\"b.htm\" name=\"top\" scrolling=\"auto\" noresize>\r\n\r\n<noframes>"},
        {"B = 30", b30, "<frameset cols=\"70%,*\" border=\"yes\">\r\n"},
        {"B = 100", b100, "<frameset cols=\"0%,*\" border=\"yes\">\r\n"},
        {"empty fields, scroll yes", yes,
         "<frameset rows=\"50%,*\" border=\"yes\">\r\n" + b8 +
             "<frame src=\"\" name=\"\" scrolling=\"yes\">\r\n     "
             "<frame src=\"\" name=\"\" scrolling=\"yes\">\r\n\r\n<noframes>"},
        {"any other scroll index is no", odd,
         "<frameset cols=\"50%,*\" border=\"yes\">\r\n" + b8 +
             "<frame src=\"http://x/Ä.htm\" name=\"left\" scrolling=\"no\" noresize>\r\n" + b8 +
             "<frame src=\"B.HTM\" name=\"top\" scrolling=\"no\" noresize>\r\n\r\n<noframes>"},
    };
    for (const Case &c : cases) {
        const QString actual = BuildFrameset(c.options, TagCase::Lower);
        EXPECT_TRUE(actual.startsWith(c.expected)) << c.name << "\n" << actual.toStdString();
        // The prefix check alone would let extra text after a complete frameset pass, so complete
        // expectations are compared for equality too.
        if (c.expected.endsWith("<noframes>")) {
            EXPECT_EQ(actual, c.expected) << c.name;
        }
    }
    // Only the plain two-way splits, 1 and 4, lack a third frame; this has to agree with the
    // number of frames in the layout tables above.
    EXPECT_FALSE(HasThirdFrame(1));
    EXPECT_TRUE(HasThirdFrame(2));
    EXPECT_TRUE(HasThirdFrame(3));
    EXPECT_FALSE(HasThirdFrame(4));
    EXPECT_TRUE(HasThirdFrame(5));
    EXPECT_TRUE(HasThirdFrame(6));
}

TEST(FramesPage, PreviewAndWrapPieces) {
    FramesOptions options = Frames(1);
    options.title = "Frames";
    options.description = "D";
    const QString frameset = "<frameset cols=\"50%,*\" border=\"yes\">\r\n" + b8 +
                             "<frame src=\"a.htm\" name=\"left\" scrolling=\"auto\">\r\n" + b8 +
                             "<frame src=\"b.htm\" name=\"top\" scrolling=\"auto\">\r\n\r\n"
                             "<noframes>";
    // The description line is present because a description is set; the empty options further down
    // show it left out.
    const QString head = "<html>\r\n<head>\r\n<title>Frames</title>\r\n"
                         "<meta name=\"description\" content=\"D\">\r\n</head>";
    EXPECT_EQ(BuildFramesHead(options, TagCase::Lower), head);
    // The preview is head, frameset, hint comment and closing tags in one text, with a single
    // empty line between the comment and the closing noframes tag.
    EXPECT_EQ(FramesPreviewText(options, TagCase::Lower),
              head + "\r\n" + frameset +
                  "\r\n\r\n<!--  Code for Non-Frame Browsers goes between NOFRAMES Tags -->"
                  "\r\n\r\n</noframes>\r\n</frameset>\r\n</html>");
    // The wrap comes in two pieces so that a document can be placed between them. Joined directly,
    // they stand for wrapping an empty document.
    const WrapPieces pieces = FramesWrapPieces(options, TagCase::Lower);
    // An empty document: three empty lines between the comment and "</noframes>".
    EXPECT_EQ(pieces.before + pieces.after,
              head + "\r\n" + frameset +
                  "\r\n\r\n<!--  Code for Non-Frame Browsers goes between NOFRAMES Tags -->"
                  "\r\n\r\n\r\n\r\n</noframes>\r\n</frameset>\r\n</html>");

    // No title or description is set here: the title falls back to "Page Title", while the
    // description line disappears entirely.
    FramesOptions empty = Frames(4);
    EXPECT_EQ(BuildFramesHead(empty, TagCase::Upper),
              "<HTML>\r\n<HEAD>\r\n<TITLE>Page Title</TITLE>\r\n</HEAD>");
    // The hint comment reads the same in both tag cases; only the real tags around it change.
    EXPECT_TRUE(FramesPreviewText(empty, TagCase::Upper)
                    .endsWith("<!--  Code for Non-Frame Browsers goes between NOFRAMES Tags -->"
                              "\r\n\r\n</NOFRAMES>\r\n</FRAMESET>\r\n</HTML>"));
    // The second piece brings two line breaks of its own. The joined text above has four in that
    // place, so the first piece supplies the other two.
    EXPECT_EQ(FramesWrapPieces(empty, TagCase::Upper).after,
              "\r\n\r\n</NOFRAMES>\r\n</FRAMESET>\r\n</HTML>");
}

TEST(FramesTemplate, ThreeEmptyFramesAndTheSignature) {
    const WrapPieces lower = FramesTemplatePieces("SIG", TagCase::Lower);
    // Joined with nothing between them, the pieces leave four line breaks between the body tag and
    // the signature. The template has its own style: 5-space indents, name before src, and no
    // border or scrolling attributes.
    EXPECT_EQ(lower.before + lower.after,
              "<html>\r\n<head>\r\n<title>Document Title</title>\r\n</head>\r\n\r\n"
              "<frameset rows=\"25%,*\">\r\n"
              "     <frame name=\"\" src=\"\">\r\n"
              "     <frameset cols=\"25%,*\">\r\n"
              "          <frame name=\"\" src=\"\">\r\n"
              "          <frame name=\"\" src=\"\">\r\n"
              "     </frameset>\r\n"
              "\r\n"
              "<noframes>\r\n"
              "<body>\r\n\r\n\r\n\r\nSIG\r\n\r\n</body>\r\n\r\n</noframes>\r\n</frameset>\r\n"
              "</html>");
    const WrapPieces upper = FramesTemplatePieces("Sig", TagCase::Upper);
    // The "x" marks where the document lands: inside the body, one empty line below its opening
    // tag and one above the signature. The signature is inserted unchanged in either tag case.
    EXPECT_EQ(upper.before + "x" + upper.after,
              "<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>\r\n\r\n"
              "<FRAMESET ROWS=\"25%,*\">\r\n"
              "     <FRAME NAME=\"\" SRC=\"\">\r\n"
              "     <FRAMESET COLS=\"25%,*\">\r\n"
              "          <FRAME NAME=\"\" SRC=\"\">\r\n"
              "          <FRAME NAME=\"\" SRC=\"\">\r\n"
              "     </FRAMESET>\r\n"
              "\r\n"
              "<NOFRAMES>\r\n"
              "<BODY>\r\n\r\nx\r\n\r\nSig\r\n\r\n</BODY>\r\n\r\n</NOFRAMES>\r\n</FRAMESET>\r\n"
              "</HTML>");
}

} // namespace
} // namespace tarvane
