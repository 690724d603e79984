#pragma once
// Local files referred to from a page: the reference text written into the page, the
// pixel size of a GIF picture, and the tags made of a file (link, embed, image).

#include "core/TagCase.h"

#include <QString>
#include <optional>

namespace tarvane {

// How a reference is written ("Options"/"Strip Path", "Sub\/" and "Short Names").
struct FileReferenceOptions {
    bool stripPath = true;      // only the file name
    bool forwardSlashes = true; // "Sub\/": folders are already separated by "/" here
    bool shortNames = false;    // no blank and nothing but ASCII in the reference
};

// Whether path names an existing ordinary file (a link to one counts). Folders, hidden
// files (a name beginning with ".") and special files (devices, pipes, sockets) count as
// missing.
bool IsExistingFile(const QString &path);

// Every run of "/" made one: "/web//a.htm" gives "/web/a.htm".
QString CollapseSeparators(const QString &path);

// The text after the last "/"; the whole text when it holds none; "/web/" gives "".
QString FileNameOnly(const QString &path);

// There are no short (8.3) names here: the path itself for an existing file, else "".
QString ShortPathName(const QString &path);

// The text written into a page for the local file at path, or "" when it is not an
// existing file. With stripPath, the file name alone; otherwise a file URL of the
// absolute path ("file:///home/user/page.htm"). Whatever the options, the reference leads
// to the file and fits in a double-quoted attribute: quotes, "<", ">", "&", control
// characters and what would end or redirect an address ("%", "#", "?", a backslash) are
// percent-encoded as UTF-8, and so is a ":" of a bare name ("mailto:me.htm" would be an
// address of its own). A file URL also has its blanks and the other characters a URL may
// not hold (brackets, braces, "|", "^", "`") encoded; a bare name keeps its blanks. With
// shortNames the reference holds nothing but ASCII: every other letter is percent-encoded,
// and so is a bare name's blank. Everything else, a leading U+FEFF too, stays as it is.
QString MakeFileReference(const QString &path, const FileReferenceOptions &options);

// The logical screen size of a GIF file (the 16-bit little-endian numbers at byte offsets
// 6 and 8), as decimal texts. Nothing when the name does not end in "GIF" (any case),
// when it is not an existing file, or when it does not begin like a GIF ("GIF") or is
// shorter than its header.
struct GifSize {
    QString width;
    QString height;
};
std::optional<GifSize> ReadGifSize(const QString &path);

// The tags of Link To and Embed around the selection, in the given case. The reference
// keeps its own case.
struct TagPair {
    QString opening;
    QString closing;
};
TagPair LinkTags(const QString &reference, TagCase tagCase);
TagPair EmbedTags(const QString &reference, TagCase tagCase);

// The image tag of Inline: "<img src=\"REF\">" for a file whose name does not end in
// "GIF"; for a GIF the size comes along ("<img src=\"REF\" height=\"H\" width=\"W\">"),
// and a GIF whose size cannot be read gives "".
QString ImageTagForFile(const QString &path, const FileReferenceOptions &options, TagCase tagCase);

} // namespace tarvane
