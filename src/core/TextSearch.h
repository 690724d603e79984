#pragma once
// Searching and replacing in a document's text, where every line break is one character
// (positions from 0, as the text box counts them).

#include <QString>
#include <QStringView>
#include <vector>

namespace tarvane {

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false; // no letter, digit or "_" right before or after the hit
};

// Position of the first hit at or after start, or -1 (also for a start past the end or an
// empty find text).
qsizetype FindText(QStringView text, QStringView find, qsizetype start, SearchOptions options);

// Every hit of a left-to-right replacement that searches on after each inserted change
// text, so the change text is never searched; a whole-word hit looks at the text as
// changed so far for the character before it.
std::vector<qsizetype> ReplacementHits(QStringView text, QStringView find, QStringView change,
                                       SearchOptions options);

} // namespace tarvane
