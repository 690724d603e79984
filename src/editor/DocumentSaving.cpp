#include "editor/DocumentSaving.h"

#include "core/FileBytes.h"
#include "editor/Document.h"
#include "editor/PartBreaks.h"
#include "editor/StandIns.h"
#include "platform/EventGuard.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

namespace tarvane {

namespace {

// Characters turned into bytes at once: few enough that the piece, its text and its bytes
// stay in the processor's cache.
int g_piece = 32 * 1024;
int g_sliceMs = 15;          // work between two turns of the event loop
constexpr int kRestarts = 3; // edits made by events before a write lets none run

// Gathers the document's pieces into text, and encodes and writes it in whole pieces.
class PieceWriter {
public:
    PieceWriter(AtomicFileWriter &file, const TextFileFormat &format)
        : file_(file), encoder_(format) {
        text_.reserve(2 * g_piece);
    }

    bool add(QStringView stored) {
        text_.append(stored); // most pieces are a line's text or its break: a few characters
        return text_.size() < g_piece || flush(false);
    }
    bool finish() { return flush(true); }

    bool unencodable() const { return unencodable_; }
    const EncodedTextFile &failure() const { return encoder_.failure(); }

private:
    bool flush(bool last) {
        // Into text: what stays from the last flush is text already, and stays as it is.
        ToTextInPlace(text_.data(), text_.size());
        const qsizetype n = TextPieceEncoder::WholePieceLength(text_, !last);
        bytes_.resize(0); // keeps its room for the next piece
        if (!encoder_.encode(QStringView(text_).first(n), bytes_)) {
            unencodable_ = true;
            return false;
        }
        text_.remove(0, n); // what stays is at most one character
        return file_.append(bytes_);
    }

    AtomicFileWriter &file_;
    TextPieceEncoder encoder_;
    QString text_;
    QByteArray bytes_;
    bool unencodable_ = false;
};

enum class Pass { Done, Edited, Failed };

// Hands a stored piece starting at `at` to the writer without the part breaks in it (the
// breaks from `next` on, in order): they are no characters of the file.
bool AddWithoutPartBreaks(PieceWriter &writer, QStringView piece, int at,
                          const std::vector<int> &breaks, std::size_t &next) {
    const int end = at + int(piece.size());
    while (next < breaks.size() && breaks[next] < end) {
        const int cut = breaks[next++] - at;
        if (!writer.add(piece.first(cut)))
            return false;
        piece = piece.sliced(cut + 1);
        at += cut + 1;
    }
    return writer.add(piece);
}

// One pass over the text into the file; eventsRun: the event loop turns between pieces.
Pass WriteText(const Document &document, PieceWriter &writer, bool eventsRun) {
    const quint64 revision = document.revision();
    const std::vector<int> breaks = PartBreaksIn(document.text(), 0, document.length());
    std::size_t nextBreak = 0;
    QElapsedTimer slice;
    slice.start();
    bool ok = true;
    unsigned pieces = 0;
    for (int at = 0; ok && at < document.length();) {
        int pieceAt = at;
        at = document.ForEachStoredPiece(at, g_piece, [&](QStringView piece) {
            ok = breaks.empty() ? writer.add(piece)
                                : AddWithoutPartBreaks(writer, piece, pieceAt, breaks, nextBreak);
            pieceAt += int(piece.size());
            // The clock is read now and then: the pieces are many and short.
            const bool look = eventsRun && (g_sliceMs == 0 || ++pieces % 512 == 0);
            return ok && !(look && slice.elapsed() >= g_sliceMs);
        });
        if (!ok || !eventsRun || at >= document.length())
            continue;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (document.revision() != revision)
            return Pass::Edited; // a timer or a drop changed the text: what is written is stale
        slice.restart();
    }
    return ok && writer.finish() ? Pass::Done : Pass::Failed;
}

} // namespace

void SetDocumentSaving(int pieceChars, int sliceMs) {
    g_piece = std::max(pieceChars, 1);
    g_sliceMs = std::max(sliceMs, 0);
}

TextWrite WriteDocumentText(const Document &document, const QString &path,
                            const TextFileFormat &format, EncodedTextFile *failure) {
    const BusyScope busy; // the events run below must not close the document's window
    for (int pass = 0;; ++pass) {
        AtomicFileWriter file;
        if (!file.begin(path))
            return TextWrite::Failed;
        PieceWriter writer(file, format);
        const Pass written = WriteText(document, writer, pass < kRestarts);
        if (written == Pass::Edited)
            continue; // the writer is dropped: its temporary file goes with it
        if (written == Pass::Failed) {
            if (!writer.unencodable())
                return TextWrite::Failed;
            if (failure)
                *failure = writer.failure();
            return TextWrite::Unencodable;
        }
        bool committed = false;
        RunAsideWhileEventsRun([&] { committed = file.commit(); });
        return committed ? TextWrite::Written : TextWrite::Failed;
    }
}

} // namespace tarvane
