/*
 * Finds where overlong lines are to be cut and builds the text with those cuts as line breaks.
 * Each cut is the start of the next search, and what remains of a line is left alone once it fits
 * in one part.
 */
#include "core/LineParts.h"

#include <algorithm>

namespace tarvane {

namespace {

// Where the part of [start, end) that begins at start ends, end - start being over part.
qsizetype CutAfter(QStringView text, qsizetype start, qsizetype part) {
    const qsizetype last = start + part; // the cut at the latest
    const qsizetype earliest = start + part / 2;
    for (qsizetype i = last; i > earliest; --i)
        if (text[i - 1] == u'>')
            return i;
    for (qsizetype i = last; i > earliest; --i)
        if (text[i - 1] == u' ' || text[i - 1] == u'\t')
            return i;
    // Reading text[last] is valid because the caller only asks while more than part characters
    // remain.
    if (text[last - 1].isHighSurrogate() && text[last].isLowSurrogate())
        return last - 1;
    return last;
}

} // namespace

std::vector<qsizetype> LinePartCuts(QStringView text, const LinePartRule &rule) {
    std::vector<qsizetype> cuts;
    // With a part of 1, stepping back from a surrogate pair would return the start itself and the
    // loop below would never end.
    const qsizetype part = std::max<qsizetype>(rule.part, 2);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (end - start > rule.longest)
            for (qsizetype at = start; end - at > part;) {
                at = CutAfter(text, at, part);
                cuts.push_back(at);
            }
        start = end + 1;
    }
    return cuts;
}

QString WithCutsAsLineBreaks(QStringView text, const std::vector<qsizetype> &cuts) {
    QString out;
    out.reserve(text.size() + qsizetype(cuts.size()));
    qsizetype from = 0;
    // The cuts must be ascending and within text, as sliced requires.
    for (const qsizetype cut : cuts) {
        out.append(text.sliced(from, cut - from));
        out.append(QLatin1Char('\n'));
        from = cut;
    }
    out.append(text.sliced(from));
    return out;
}

} // namespace tarvane
