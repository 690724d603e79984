// Reading a document's text where Qt's text document keeps it. The public ways out (a
// block's text, a cursor's selection) look each piece up from the root of the document's
// tree and copy it; reading a large page for saving that way costs more than writing it.
// Here the pieces are walked in order and handed out as views of the document's buffer.
// This is the one file that reads the text document's insides; the package states the
// exact Qt it was built with.
#include "editor/Document.h"

#include <QTextDocument>
#include <QtGui/private/qtextdocument_p.h>

#include <algorithm>

namespace tarvane {

int Document::ForEachStoredPiece(int from, int maxPiece,
                                 const std::function<bool(QStringView piece)> &visit) const {
    const QTextDocumentPrivate *stored = QTextDocumentPrivate::get(text_);
    const QString buffer = stored->buffer(); // shared, not copied: nothing edits meanwhile
    const int end = length();
    maxPiece = std::max(maxPiece, 1);
    int at = std::clamp(from, 0, end);
    auto fragment = stored->find(at);
    int fragmentStart = at < end ? fragment.position() : end;
    while (at < end && fragment != stored->end()) {
        const QTextFragmentData *data = fragment.value();
        const int fragmentEnd = std::min<int>(fragmentStart + int(data->size_array[0]), end);
        while (at < fragmentEnd) {
            const int n = std::min(fragmentEnd - at, maxPiece);
            const QStringView piece(buffer.constData() + data->stringPosition + (at - fragmentStart), n);
            at += n;
            if (!visit(piece))
                return at;
        }
        fragmentStart += int(data->size_array[0]);
        ++fragment;
    }
    return at;
}

int Document::length() const {
    return text_->characterCount() - 1; // the document's own last line break is not text
}

} // namespace tarvane
