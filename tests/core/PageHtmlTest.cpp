/*
 * Checks the colour schemes and the page texts built from them. Each scheme entry pairs a value,
 * which goes into the page, with a sample colour; ApplyDefinedStyle fills the entries, Values
 * takes out the values, and PageOptions carries them to the page builders. The same head and body
 * tags then come out as a new page, as a preview, or as two pieces to put around existing text.
 * Page lines end in "\r\n".
 */
#include "core/PageHtml.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Drops the samples, as the options hold values only. The order matters: the entries are
// background, text, link, visited link and active link, and BodyStartTag reads them by place.
std::array<QString, kSchemeEntries> Values(const PageScheme &scheme) {
    std::array<QString, kSchemeEntries> values;
    for (int i = 0; i < kSchemeEntries; ++i)
        values[i] = scheme[i].value;
    return values;
}

// The style is an index into DefinedStyleNames(), so 2 is the one named "Style 1".
PageOptions WithStyle(int style) {
    PageOptions options;
    options.colors = Values(ApplyDefinedStyle(DefaultPageScheme(), style));
    return options;
}

TEST(DefinedStyles, BodyStartTagOfEveryStyle) {
    struct Case {
        int style;
        TagCase tagCase;
        QString expected;
    };
    // An entry left at "Default" writes no attribute. Styles 0 and 1 therefore give a bare tag,
    // and styles 2 and 4 have no alink. The colour codes keep their capitals in both tag cases.
    const Case cases[] = {
        {0, TagCase::Lower, "<body>"},
        {1, TagCase::Lower, "<body>"},
        {2, TagCase::Lower,
         "<body bgcolor=\"#00009C\" text=\"#CFB53B\" link=\"#00FF7F\" vlink=\"#FF0000\">"},
        {3, TagCase::Lower,
         "<body bgcolor=\"#FFFFFF\" text=\"#000080\" link=\"#0000FF\" vlink=\"#A5002B\" "
         "alink=\"#FF0000\">"},
        {4, TagCase::Lower,
         "<body bgcolor=\"#AB6C1F\" text=\"#000000\" link=\"#80FFFF\" vlink=\"#A5002B\">"},
        {5, TagCase::Lower,
         "<body bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#FFFF00\" vlink=\"#C0C0C0\" "
         "alink=\"#C0FFC0\">"},
        {2, TagCase::Upper,
         "<BODY BGCOLOR=\"#00009C\" TEXT=\"#CFB53B\" LINK=\"#00FF7F\" VLINK=\"#FF0000\">"},
        {0, TagCase::Upper, "<BODY>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BodyStartTag(WithStyle(c.style).colors, c.tagCase), c.expected) << c.style;
}

TEST(DefinedStyles, SamplesShowTheCodesAndUnsetEntriesKeepTheirDefaults) {
    const PageScheme style1 = ApplyDefinedStyle(DefaultPageScheme(), 2);
    // The sample is the code in decimal: 9C in #00009C is 9 * 16 + 12 = 156.
    EXPECT_EQ(style1[0].sample, (Rgb{0, 0, 156}));
    EXPECT_EQ(style1[1].sample, (Rgb{207, 181, 59}));
    EXPECT_EQ(style1[2].sample, (Rgb{0, 255, 127}));
    EXPECT_EQ(style1[3].sample, (Rgb{255, 0, 0}));
    // This style sets no active link colour, so both the value and the sample stay those of the
    // default scheme.
    EXPECT_EQ(style1[4], (SchemeColor{"Default", {238, 0, 0}}));

    const PageScheme defaults = DefaultPageScheme();
    EXPECT_EQ(defaults[0], (SchemeColor{"Default", {255, 255, 255}}));
    EXPECT_EQ(defaults[1], (SchemeColor{"Default", {0, 0, 0}}));
    EXPECT_EQ(defaults[2], (SchemeColor{"Default", {0, 0, 238}}));
    EXPECT_EQ(defaults[3], (SchemeColor{"Default", {85, 26, 139}}));
    EXPECT_EQ(defaults[4], (SchemeColor{"Default", {238, 0, 0}}));

    // "Custom" changes nothing; every other style starts from the defaults.
    PageScheme custom = style1;
    // Changes the one entry that style 2 leaves unset. If a style were laid over the scheme it is
    // given, instead of over the defaults, this colour would still be there after style 4.
    custom[4] = {"#123456", {0x12, 0x34, 0x56}};
    EXPECT_EQ(ApplyDefinedStyle(custom, 1), custom);
    EXPECT_EQ(ApplyDefinedStyle(custom, 0), defaults);
    EXPECT_EQ(ApplyDefinedStyle(custom, 4)[4], defaults[4]);
    EXPECT_EQ(DefinedStyleNames(),
              QStringList({"Default", "Custom", "Style 1", "Style 2", "Style 3", "Style 4"}));
}

TEST(GeneratePage, PreviewNewDocumentAndWrap) {
    PageOptions plain;
    // The signature is on by default, so a page without one has to switch it off; full below sets
    // only its text.
    plain.includeSignature = false;

    PageOptions full = WithStyle(3);
    full.title = "My Page";
    full.description = "About Things";
    full.keywords = "a, B";
    full.signature = "SIG1\r\nSIG2";

    PageOptions upper = WithStyle(2);
    upper.title = "Mixed Case";
    upper.description = "Desc";
    upper.includeSignature = false;

    struct Case {
        const char *name;
        QString actual, expected;
    };
    // An empty title becomes "Page Title", and an empty description or keywords writes no meta
    // line. The name in a meta tag follows the tag case, while its content stays as typed. The
    // preview has a marker comment where the document text would go.
    const Case cases[] = {
        {"new, empty fields, no signature", NewPageText(plain, TagCase::Lower),
         "<html>\r\n<head>\r\n<title>Page Title</title>\r\n</head>\r\n<body>\r\n\r\n"
         "</body>\r\n</html>"},
        {"preview, empty fields, no signature", PagePreviewText(plain, TagCase::Lower),
         "<html>\r\n<head>\r\n<title>Page Title</title>\r\n</head>\r\n<body>\r\n\r\n"
         "<!-- Document Text goes here -->\r\n\r\n</body>\r\n</html>"},
        {"new, every field and signature", NewPageText(full, TagCase::Lower),
         "<html>\r\n<head>\r\n<title>My Page</title>\r\n"
         "<meta name=\"description\" content=\"About Things\">\r\n"
         "<meta name=\"keywords\" content=\"a, B\">\r\n</head>\r\n"
         "<body bgcolor=\"#FFFFFF\" text=\"#000080\" link=\"#0000FF\" vlink=\"#A5002B\" "
         "alink=\"#FF0000\">\r\n\r\nSIG1\r\nSIG2\r\n\r\n</body>\r\n</html>"},
        {"preview, upper case", PagePreviewText(upper, TagCase::Upper),
         "<HTML>\r\n<HEAD>\r\n<TITLE>Mixed Case</TITLE>\r\n"
         "<META NAME=\"DESCRIPTION\" CONTENT=\"Desc\">\r\n</HEAD>\r\n"
         "<BODY BGCOLOR=\"#00009C\" TEXT=\"#CFB53B\" LINK=\"#00FF7F\" VLINK=\"#FF0000\">\r\n"
         "\r\n<!-- Document Text goes here -->\r\n\r\n</BODY>\r\n</HTML>"},
        {"keywords without description",
         [] {
             // Built in place to show that the keywords line does not depend on a description.
             PageOptions o;
             o.keywords = "k";
             o.includeSignature = false;
             return NewPageText(o, TagCase::Upper);
         }(),
         "<HTML>\r\n<HEAD>\r\n<TITLE>Page Title</TITLE>\r\n"
         "<META NAME=\"KEYWORDS\" CONTENT=\"k\">\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(GeneratePage, WrappingAnEmptyDocumentLeavesFourLineBreaks) {
    PageOptions plain;
    plain.includeSignature = false;
    // The body start tag is followed by two breaks and the end tag preceded by two, which makes
    // four with nothing between them. Around a text they leave one empty line on each side.
    const WrapPieces pieces = PageWrapPieces(plain, TagCase::Lower);
    EXPECT_EQ(pieces.before, "<html>\r\n<head>\r\n<title>Page Title</title>\r\n</head>\r\n"
                             "<body>\r\n\r\n");
    EXPECT_EQ(pieces.after, "\r\n\r\n</body>\r\n</html>");
    EXPECT_EQ(pieces.before + pieces.after,
              "<html>\r\n<head>\r\n<title>Page Title</title>\r\n</head>\r\n"
              "<body>\r\n\r\n\r\n\r\n</body>\r\n</html>");

    // The underscore is needed because signed is a C++ keyword.
    PageOptions signed_;
    signed_.signature = "S";
    const WrapPieces withSignature = PageWrapPieces(signed_, TagCase::Upper);
    // The signature comes after the text, with an empty line before and after it.
    EXPECT_EQ(withSignature.before + "text" + withSignature.after,
              "<HTML>\r\n<HEAD>\r\n<TITLE>Page Title</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\ntext"
              "\r\n\r\nS\r\n\r\n</BODY>\r\n</HTML>");
}

TEST(PageTemplate, HeadAndPiecesAroundTheText) {
    // The head stops right after its end tag, with no line break of its own.
    EXPECT_EQ(BuildPageHead("Document Title", TagCase::Lower),
              "<html>\r\n<head>\r\n<title>Document Title</title>\r\n</head>");
    EXPECT_EQ(BuildPageHead("Document Title", TagCase::Upper),
              "<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>");
    // Takes only a signature and a case: the title is "Document Title" and the body tag carries no
    // colours.
    const WrapPieces lower = PageTemplatePieces("SIG", TagCase::Lower);
    EXPECT_EQ(lower.before + lower.after,
              "<html>\r\n<head>\r\n<title>Document Title</title>\r\n</head>\r\n<body>\r\n"
              "\r\n\r\n\r\nSIG\r\n\r\n</body>\r\n</html>");
    const WrapPieces upper = PageTemplatePieces("Sig", TagCase::Upper);
    EXPECT_EQ(upper.before + "old" + upper.after,
              "<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
              "\r\nold\r\n\r\nSig\r\n\r\n</BODY>\r\n</HTML>");
}

TEST(ColorFromCode, OnlySixHexDigitsAfterTheHash) {
    // Hex digits count in either case: A5 is 10 * 16 + 5 = 165 and 2B is 2 * 16 + 11 = 43.
    EXPECT_EQ(ColorFromCode("#A5002B"), (Rgb{165, 0, 43}));
    EXPECT_EQ(ColorFromCode("#a5002b"), (Rgb{165, 0, 43}));
    // A scheme value may be the word "Default", which is no colour and gives no result, just like
    // a code with five digits or with a G.
    EXPECT_EQ(ColorFromCode("Default"), std::nullopt);
    EXPECT_EQ(ColorFromCode("#12345"), std::nullopt);
    EXPECT_EQ(ColorFromCode("#GG0000"), std::nullopt);
}

} // namespace
} // namespace tarvane
