#include "core/TextSearch.h"

namespace tarvane {

namespace {

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The character before the hit is given, as it may come from an inserted change text.
bool BoundsWord(QStringView text, qsizetype at, qsizetype length, QChar before) {
    if (!before.isNull() && IsWordCharacter(before))
        return false;
    const qsizetype end = at + length;
    return end >= text.size() || !IsWordCharacter(text[end]);
}

Qt::CaseSensitivity Sensitivity(SearchOptions options) {
    return options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

qsizetype FindText(QStringView text, QStringView find, qsizetype start, SearchOptions options) {
    if (find.isEmpty() || start < 0 || start > text.size())
        return -1;
    for (qsizetype at = start;; ++at) {
        at = text.indexOf(find, at, Sensitivity(options));
        if (at < 0)
            return -1;
        const QChar before = at > 0 ? text[at - 1] : QChar();
        if (!options.wholeWord || BoundsWord(text, at, find.size(), before))
            return at;
    }
}

std::vector<qsizetype> ReplacementHits(QStringView text, QStringView find, QStringView change,
                                       SearchOptions options) {
    std::vector<qsizetype> hits;
    if (find.isEmpty())
        return hits;
    qsizetype from = 0; // the text before `from` has been changed
    QChar tail;         // the last character of the changed text so far
    for (qsizetype at = 0;; ++at) {
        at = text.indexOf(find, at, Sensitivity(options));
        if (at < 0)
            break;
        const QChar before = at > from ? text[at - 1] : tail;
        if (options.wholeWord && !BoundsWord(text, at, find.size(), before))
            continue;
        hits.push_back(at);
        tail = change.isEmpty() ? before : change.back();
        from = at + find.size();
        at = from - 1;
    }
    return hits;
}

} // namespace tarvane
