#pragma once
// A document's text goes to its file piece by piece, from where the document keeps it:
// each piece is turned into the file's characters and line ends and written before the
// next is read, so that neither the text nor the file's bytes are ever held whole. The
// window's events run between pieces; its user input waits until the text is written, so
// that a key pressed meanwhile is neither lost nor half in the file. The wait for the disk
// (the file synced and put in place) runs on a thread of its own.

#include "core/TextFile.h"

#include <QString>

namespace tarvane {

class Document;

enum class TextWrite { Written, Unencodable, Failed };

// Replaces the file at path with the document's text in the format, as WriteFileAtomically
// does (core/FileBytes.h): on any failure the old file stays as it was. Unencodable: the
// format's character set cannot hold a character of the text; *failure tells which.
TextWrite WriteDocumentText(const Document &document, const QString &path,
                            const TextFileFormat &format, EncodedTextFile *failure = nullptr);

// How the text is cut: characters per piece, and the most work in milliseconds between two
// turns of the event loop (0: a turn after every piece). Tests make both small, so that a
// short text crosses every boundary; the editor keeps 32,768 and 15.
void SetDocumentSaving(int pieceChars, int sliceMs);

} // namespace tarvane
