#include "core/TagColoring.h"

#include <cstring>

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

namespace {

// The colouring of rtf from `from` on, appended to out.
void AppendColoredTags(const QString &rtf, qsizetype from, QString &out,
                       const TagProgress &progress) {
    const qsizetype n = rtf.size();
    qsizetype p = from;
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
}

} // namespace

QString ColorTags(const QString &rtf, const TagColor &color, const TagProgress &progress) {
    QString out;
    // Room for the switches of a tag-dense page, so that the text is copied only once.
    out.reserve(rtf.size() + rtf.size() / 2 + 64);
    const qsizetype table = rtf.indexOf(kColorTable);
    const qsizetype tableEnd = table < 0 ? -1 : rtf.indexOf(QLatin1Char('}'), table);
    if (tableEnd >= 0 && QStringView(rtf).left(tableEnd).indexOf(QLatin1Char('<')) < 0) {
        // No tag before the end of the colour table: the table can be written first.
        out.append(QStringView(rtf).left(table));
        out.append(TagColorTable(color));
        AppendColoredTags(rtf, tableEnd + 1, out, progress);
        return out;
    }
    AppendColoredTags(rtf, 0, out, progress);
    return ReplaceColorTable(std::move(out), color);
}

QString RemoveColorSwitches(QString rtf) {
    // Compacts the text in place: what is kept moves left over what is removed.
    const QStringView in(rtf);
    const qsizetype n = rtf.size();
    QChar *out = nullptr;
    qsizetype written = 0;
    qsizetype copied = 0;
    for (qsizetype i = in.indexOf(QLatin1Char('\\')); i >= 0 && i < n;
         i = in.indexOf(QLatin1Char('\\'), i + 1)) {
        if (i + 1 < n && !IsLetter(in[i + 1])) {
            ++i; // an escaped character such as "\\" or "\{": never a control word
            continue;
        }
        const qsizetype length = ColorWordLength(rtf, i);
        if (length == 0)
            continue;
        if (!out) {
            out = rtf.data(); // detaches here, and only when something is removed
            written = i;
        } else {
            std::memmove(out + written, out + copied, (i - copied) * sizeof(QChar));
            written += i - copied;
        }
        copied = i + length;
        i = copied - 1;
    }
    if (!out)
        return rtf;
    std::memmove(out + written, out + copied, (n - copied) * sizeof(QChar));
    rtf.truncate(written + (n - copied));
    return rtf;
}

std::vector<TagSpan> FindTagSpans(QStringView text) {
    std::vector<TagSpan> spans;
    TagSpanScanner scanner;
    scanner.feed(text, 0, spans);
    scanner.finish(text.size(), spans);
    return spans;
}

void TagSpanScanner::feed(QStringView piece, qsizetype at, std::vector<TagSpan> &out) {
    const qsizetype n = piece.size();
    qsizetype p = 0;
    while (p < n) {
        if (state_ == State::Text) {
            const qsizetype s = piece.indexOf(QLatin1Char('<'), p);
            if (s < 0)
                return;
            start_ = at + s;
            // The close of a comment is looked for from its "<", so "<!-->" is one.
            const bool comment = piece.mid(s, 4) == kCommentOpen;
            state_ = comment ? State::Comment : State::Tag;
            p = comment ? s : s + 1;
            continue;
        }
        const bool comment = state_ == State::Comment;
        const qsizetype e =
            comment ? piece.indexOf(kCommentClose, p) : piece.indexOf(QLatin1Char('>'), p);
        if (e < 0)
            return;
        const qsizetype end = at + e + (comment ? 3 : 1);
        out.push_back({start_, end - start_});
        state_ = State::Text;
        p = end - at;
    }
}

void TagSpanScanner::finish(qsizetype end, std::vector<TagSpan> &out) {
    if (state_ == State::Comment)
        out.push_back({start_, end - start_});
    state_ = State::Text;
}

} // namespace tarvane
