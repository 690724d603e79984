#pragma once
// Tag colouring of rich text: every HTML tag and comment gets the tag colour (colour 1),
// all else black (colour 0), by colour switches written into the RTF.

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

namespace tarvane {

struct TagColor {
    int red = 0, green = 64, blue = 128;
};

// "{\colortbl\red0\green0\blue0;\redR\greenG\blueB;}"
QString TagColorTable(const TagColor &color);

// Called after each tag with the position just past its ">" and the current length of
// the coloured text.
using TagProgress = std::function<void(qsizetype position, qsizetype length)>;

// Puts "\cf1 " before every tag and comment and "\cf0 " after it, and replaces the colour
// table. A tag runs from "<" to the next ">"; a comment from "<!--" to the next "-->".
// A "<" without a later ">" ends the colouring there, black; a "<!--" without a later
// "-->" leaves the rest in the tag colour. One pass, linear in the length.
QString ColorTags(const QString &rtf, const TagColor &color, const TagProgress &progress = {});

// Removes every colour switch ("\cfN") and "\plain" from rich text, with the blank that
// ends them, so that nothing of an earlier colouring stays in force and no character of
// the text is added or lost. An escaped backslash ("\\") of the text starts no control word.
// Works in place on the given string (pass it with std::move to avoid a copy).
QString RemoveColorSwitches(QString rtf);

// A run of a plain text, [first, first + length).
struct TagSpan {
    qsizetype first = 0;
    qsizetype length = 0;
    friend bool operator==(const TagSpan &, const TagSpan &) = default;
};

// The tags and comments of a plain text by the rules of ColorTags: exactly the characters
// that ColorTags puts in the tag colour when it colours the rich text of this text (whose
// header holds no "<"). Lets a text box be recoloured without rewriting its text.
std::vector<TagSpan> FindTagSpans(QStringView text);

// FindTagSpans over a text handed over in pieces, in order and without gaps, so that a large
// document is scanned where it lies. A "<!--" or "-->" must not be split between two pieces:
// whole lines, with or without their line break, never split one.
class TagSpanScanner {
public:
    // The next piece, which starts at position `at`; the tags and comments it closes are
    // appended to out.
    void feed(QStringView piece, qsizetype at, std::vector<TagSpan> &out);
    // After the last piece, which ended before `end`: a comment still open runs to the end
    // (a tag still open is no tag).
    void finish(qsizetype end, std::vector<TagSpan> &out);

private:
    enum class State { Text, Tag, Comment };
    State state_ = State::Text;
    qsizetype start_ = 0; // of the open tag or comment
};

} // namespace tarvane
