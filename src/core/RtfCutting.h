#pragma once
// The three cutting rules of tag insertion: pieces of rich text that, joined, form the new
// rich text of a selection (a header, then bodies, then a tail with its own header).
// All searches are exact; positions below count from 1.

#include <QString>

namespace tarvane {

// Header and body without the final paragraph mark: the text up to six characters before
// the last "}" that is not the last character (those six are the "\par }").
QString RtfOpeningPiece(const QString &rtf);

// The body from "\deflang" up to, not including, the last "}" that is not the last
// character; the text unchanged when it has no "\deflang", empty when the body has no
// such brace.
QString RtfMiddlePiece(const QString &rtf);

// The text without its last six characters when it holds "\deflang", else unchanged.
QString RtfClosingPiece(const QString &rtf);

} // namespace tarvane
