#include "core/RtfCutting.h"

namespace tarvane {

namespace {

const QString DefLang = QStringLiteral("\\deflang");
constexpr qsizetype ParagraphEndLength = 6; // "\par }"

// Index (from 0) of the last "}" before the last character, or -1.
qsizetype LastInnerBrace(QStringView text) {
    if (text.size() < 2)
        return -1;
    return text.first(text.size() - 1).lastIndexOf(u'}');
}

} // namespace

QString RtfOpeningPiece(const QString &rtf) {
    const qsizetype brace = LastInnerBrace(rtf);
    // The rule keeps the first p - 6 characters, p the brace's position from 1.
    const qsizetype keep = brace + 1 - ParagraphEndLength;
    return keep > 0 ? rtf.left(keep) : QString();
}

QString RtfMiddlePiece(const QString &rtf) {
    const qsizetype start = rtf.indexOf(DefLang);
    if (start < 0)
        return rtf;
    const QStringView rest = QStringView(rtf).sliced(start);
    const qsizetype brace = LastInnerBrace(rest);
    return brace > 0 ? rest.first(brace).toString() : QString();
}

QString RtfClosingPiece(const QString &rtf) {
    if (!rtf.contains(DefLang))
        return rtf;
    return rtf.left(std::max<qsizetype>(rtf.size() - ParagraphEndLength, 0));
}

} // namespace tarvane
