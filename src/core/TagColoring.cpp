#include "core/TagColoring.h"

namespace tarvane {

namespace {

const QString kTagOn = QStringLiteral("\\cf1 ");
const QString kTagOff = QStringLiteral("\\cf0 ");
const QString kCommentOpen = QStringLiteral("<!--");
const QString kCommentClose = QStringLiteral("-->");
const QString kColorTable = QStringLiteral("{\\colortbl");

QString ReplaceColorTable(QString rtf, const TagColor &color) {
    const qsizetype start = rtf.indexOf(kColorTable);
    if (start < 0)
        return rtf;
    const qsizetype end = rtf.indexOf(QLatin1Char('}'), start);
    if (end < 0)
        return rtf;
    rtf.replace(start, end - start + 1, TagColorTable(color));
    return rtf;
}

bool IsLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the control word at i (i at its backslash) when it is "\plain" or "\cfN",
// with its delimiting blank; 0 for anything else.
qsizetype ColorWordLength(const QString &rtf, qsizetype i) {
    const qsizetype n = rtf.size();
    qsizetype j = i + 1;
    while (j < n && IsLetter(rtf[j]))
        ++j;
    const QStringView word = QStringView(rtf).mid(i + 1, j - i - 1);
    const bool isPlain = word == QLatin1String("plain");
    const bool isColor = word == QLatin1String("cf");
    if (!isPlain && !isColor)
        return 0;
    if (j < n && rtf[j] == u'-' && j + 1 < n && IsDigit(rtf[j + 1]))
        ++j;
    while (j < n && IsDigit(rtf[j]))
        ++j;
    if (j < n && rtf[j] == u' ')
        ++j;
    return j - i;
}

} // namespace

QString TagColorTable(const TagColor &color) {
    return QStringLiteral("{\\colortbl\\red0\\green0\\blue0;\\red%1\\green%2\\blue%3;}")
        .arg(color.red)
        .arg(color.green)
        .arg(color.blue);
}

QString ColorTags(const QString &rtf, const TagColor &color, const TagProgress &progress) {
    QString out;
    out.reserve(rtf.size() + rtf.size() / 4 + 64);
    const qsizetype n = rtf.size();
    qsizetype p = 0;
    while (p < n) {
        const qsizetype s = rtf.indexOf(QLatin1Char('<'), p);
        if (s < 0)
            break;
        if (QStringView(rtf).mid(s, 4) == kCommentOpen) {
            out.append(QStringView(rtf).mid(p, s - p));
            out.append(kTagOn);
            const qsizetype e = rtf.indexOf(kCommentClose, s);
            if (e < 0) {
                p = s;
                break; // an open comment: the rest stays in the tag colour
            }
            out.append(QStringView(rtf).mid(s, e + 3 - s));
            out.append(kTagOff);
            p = e + 3;
            continue;
        }
        const qsizetype e = rtf.indexOf(QLatin1Char('>'), s);
        if (e < 0)
            break; // this "<" and the rest stay black
        out.append(QStringView(rtf).mid(p, s - p));
        out.append(kTagOn);
        out.append(QStringView(rtf).mid(s, e + 1 - s));
        const qsizetype tagEnd = out.size();
        out.append(kTagOff);
        p = e + 1;
        if (progress)
            progress(tagEnd, out.size() + (n - p));
    }
    out.append(QStringView(rtf).mid(p));
    return ReplaceColorTable(std::move(out), color);
}

QString RemoveColorSwitches(const QString &rtf) {
    QString out;
    out.reserve(rtf.size());
    const qsizetype n = rtf.size();
    qsizetype copied = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (rtf[i] != u'\\')
            continue;
        if (i + 1 < n && !IsLetter(rtf[i + 1])) {
            ++i; // an escaped character such as "\\" or "\{": never a control word
            continue;
        }
        const qsizetype length = ColorWordLength(rtf, i);
        if (length == 0)
            continue;
        out.append(QStringView(rtf).mid(copied, i - copied));
        copied = i + length;
        i = copied - 1;
    }
    out.append(QStringView(rtf).mid(copied));
    return out;
}

} // namespace tarvane
