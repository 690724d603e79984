#include "core/TextHelpers.h"

#include "core/SettingsStore.h"

namespace tarvane {

// Builds the result in one pass: each search starts right after the previous occurrence,
// which in the rewritten text is right after the inserted replacement, so a replacement
// containing `find` is never replaced again and overlapping occurrences go from the left.
QString ReplaceAll(QString &text, const QString &find, const QString &replacement) {
    if (find.isEmpty())
        return text;
    const QString source = text; // `find` or `replacement` may be the caller's `text`
    const QString needle = find;
    const QString insert = replacement;
    QString result;
    qsizetype from = 0;
    qsizetype found = source.indexOf(needle, from);
    if (found < 0)
        return text;
    result.reserve(source.size());
    for (; found >= 0; found = source.indexOf(needle, from)) {
        result.append(QStringView(source).sliced(from, found - from));
        result.append(insert);
        from = found + needle.size();
    }
    result.append(QStringView(source).sliced(from));
    text = result;
    return result;
}

QString GetExtension(const QString &fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.sliced(dot + 1).toLower();
}

QString RemoveTags(const QString &text) {
    // One pass: copy up to each "<", skip through the next ">"; a "<" without one ends it.
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'<', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open + 1);
        if (close < 0)
            break;
        out.append(QStringView(text).sliced(from, open - from));
        from = close + 1;
    }
    out.append(QStringView(text).sliced(from));
    return out;
}

QString TrimBlanks(const QString &text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace tarvane
