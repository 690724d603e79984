/*
 * Builds the opening and closing parts of an HTML page and the colour schemes its body tag can
 * carry. A scheme holds a value and a sample colour per entry; the values chosen reach the page
 * options as plain strings, and those that differ from the default become body attributes. The
 * preview, the new page and the wrapping pieces share one head and one tail and differ in what
 * stands between them.
 */
#include "core/PageHtml.h"

#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace tarvane {
namespace {

// Samples, attributes and style values are all indexed by the same scheme entry, in the order
// background, text, link, visited link and active link.
constexpr Rgb kDefaultSamples[kSchemeEntries] = {
    {255, 255, 255}, {0, 0, 0}, {0, 0, 238}, {85, 26, 139}, {238, 0, 0}};

// Each piece opens a quote that BodyStartTag closes after the colour.
constexpr const char16_t *kBodyAttributes[kSchemeEntries] = {
    u" bgcolor=\"", u" text=\"", u" link=\"", u" vlink=\"", u" alink=\""};

// The values of the defined styles from "Style 1" on; nullptr keeps the default.
constexpr const char *kStyleValues[4][kSchemeEntries] = {
    {"#00009C", "#CFB53B", "#00FF7F", "#FF0000", nullptr},
    {"#FFFFFF", "#000080", "#0000FF", "#A5002B", "#FF0000"},
    {"#AB6C1F", "#000000", "#80FFFF", "#A5002B", nullptr},
    {"#000000", "#FFFFFF", "#FFFF00", "#C0C0C0", "#C0FFC0"},
};

QString Tag(const char16_t *lower, TagCase tagCase) {
    return InTagCase(QString::fromUtf16(lower), tagCase);
}

QString PageTail(TagCase tagCase) {
    return Tag(u"</body>", tagCase) + NewLine + Tag(u"</html>", tagCase);
}

// The line breaks belong to the signature, so leaving it out leaves no empty lines behind.
QString SignaturePart(const PageOptions &options) {
    return options.includeSignature ? options.signature + NewLine + NewLine : QString();
}

} // namespace

PageScheme DefaultPageScheme() {
    PageScheme scheme;
    for (int i = 0; i < kSchemeEntries; ++i)
        scheme[i] = {kDefaultColorValue, kDefaultSamples[i]};
    return scheme;
}

QStringList DefinedStyleNames() {
    return {QStringLiteral("Default"), QStringLiteral("Custom"),  QStringLiteral("Style 1"),
            QStringLiteral("Style 2"), QStringLiteral("Style 3"), QStringLiteral("Style 4")};
}

std::optional<Rgb> ColorFromCode(const QString &code) {
    if (code.size() != 7 || code.at(0) != u'#')
        return std::nullopt;
    bool ok = false;
    // The six hex digits are read as one number and split into bytes: #CFB53B gives 207, 181 and
    // 59.
    const uint value = code.mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return Rgb{int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)};
}

PageScheme ApplyDefinedStyle(const PageScheme &current, int index) {
    // Index 1 is Custom, which keeps the colours already set, as does an index outside the list.
    if (index == 1 || index < 0 || index > 5)
        return current;
    // Starting from the defaults means that an entry without a style value gets the default colour
    // and not the one in current.
    PageScheme scheme = DefaultPageScheme();
    if (index == 0)
        return scheme;
    for (int i = 0; i < kSchemeEntries; ++i) {
        if (const char *code = kStyleValues[index - 2][i]) {
            scheme[i].value = QString::fromLatin1(code);
            // The result is dereferenced unchecked, so each code in kStyleValues must be one that
            // ColorFromCode accepts.
            scheme[i].sample = *ColorFromCode(scheme[i].value);
        }
    }
    return scheme;
}

QString PageHeadLines(const QString &title, const QString &description, const QString &keywords,
                      TagCase tagCase) {
    const bool upper = tagCase == TagCase::Upper;
    QString head = Tag(u"<html>", tagCase) + NewLine + Tag(u"<head>", tagCase) + NewLine +
                   Tag(u"<title>", tagCase) +
                   (title.isEmpty() ? QStringLiteral("Page Title") : title) +
                   Tag(u"</title>", tagCase) + NewLine;
    if (!description.isEmpty()) {
        // Each case has its own literal, so the description itself is never changed.
        head += (upper ? u"<META NAME=\"DESCRIPTION\" CONTENT=\""_s
                       : u"<meta name=\"description\" content=\""_s) +
                description + u"\">"_s + NewLine;
    }
    if (!keywords.isEmpty()) {
        head += (upper ? u"<META NAME=\"KEYWORDS\" CONTENT=\""_s
                       : u"<meta name=\"keywords\" content=\""_s) +
                keywords + u"\">"_s + NewLine;
    }
    head += Tag(u"</head>", tagCase);
    return head;
}

QString BodyStartTag(const std::array<QString, kSchemeEntries> &colors, TagCase tagCase) {
    QString tag = QStringLiteral("<body");
    for (int i = 0; i < kSchemeEntries; ++i) {
        // An entry left at the default writes no attribute, so a page with no chosen colours gets
        // a bare body tag.
        if (colors[i] != kDefaultColorValue)
            tag += QString::fromUtf16(kBodyAttributes[i]) + colors[i] + u'"';
    }
    tag += u'>';
    // The body tag is upper-cased whole; colour codes are upper case already.
    return tagCase == TagCase::Upper ? tag.toUpper() : tag;
}

QString PageWizardHead(const PageOptions &options, TagCase tagCase) {
    return PageHeadLines(options.title, options.description, options.keywords, tagCase) + NewLine +
           BodyStartTag(options.colors, tagCase) + NewLine;
}

QString PagePreviewText(const PageOptions &options, TagCase tagCase) {
    return PageWizardHead(options, tagCase) + NewLine + u"<!-- Document Text goes here -->"_s +
           NewLine + NewLine + SignaturePart(options) + PageTail(tagCase);
}

QString NewPageText(const PageOptions &options, TagCase tagCase) {
    return PageWizardHead(options, tagCase) + NewLine + SignaturePart(options) + PageTail(tagCase);
}

// The caller's text goes between the two pieces. The first ends with an empty line, and the second
// starts with two line breaks, one to end the text's last line and one for an empty line after it.
WrapPieces PageWrapPieces(const PageOptions &options, TagCase tagCase) {
    return {PageWizardHead(options, tagCase) + NewLine,
            NewLine + NewLine + SignaturePart(options) + PageTail(tagCase)};
}

// Unlike PageHeadLines, this puts in no substitute for an empty title.
QString BuildPageHead(const QString &title, TagCase tagCase) {
    return Tag(u"<html>", tagCase) + NewLine + Tag(u"<head>", tagCase) + NewLine +
           Tag(u"<title>", tagCase) + title + Tag(u"</title>", tagCase) + NewLine +
           Tag(u"</head>", tagCase);
}

// The signature's line breaks are written even when it is empty, unlike in SignaturePart.
WrapPieces PageTemplatePieces(const QString &signature, TagCase tagCase) {
    return {BuildPageHead(QStringLiteral("Document Title"), tagCase) + NewLine +
                Tag(u"<body>", tagCase) + NewLine + NewLine,
            NewLine + NewLine + signature + NewLine + NewLine + PageTail(tagCase)};
}

} // namespace tarvane
