#pragma once
// Where a very long line is cut into parts for showing. Qt lays a line out whole, and a
// line of megabytes (a page written without line breaks) takes seconds to lay out and
// seconds again at every key typed on it. Such a line is shown as parts of a few thousand
// characters; the cuts are the editor's own and never go into the file.

#include <QString>
#include <QStringView>
#include <vector>

namespace tarvane {

struct LinePartRule {
    qsizetype longest = 10000; // a line up to this long is shown whole
    qsizetype part = 2000;     // no part of a longer line is longer than this
};

// The offsets in text (lines ended by '\n') where a part of a long line begins, its first
// part aside, in order. A cut goes after the last '>' of the part's second half, else
// after its last blank, else at the part's length; never inside a surrogate pair.
std::vector<qsizetype> LinePartCuts(QStringView text, const LinePartRule &rule = {});

// text with a '\n' put in at each of the cuts.
QString WithCutsAsLineBreaks(QStringView text, const std::vector<qsizetype> &cuts);

} // namespace tarvane
