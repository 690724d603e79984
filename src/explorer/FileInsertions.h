#pragma once
// A local file made into a reference at the selection of the active document: a link or
// an embedding around the selection, an image tag in front of it. Each is one undo step,
// tags in the user's case, the reference as the user's options write it (a file that is
// gone gives an empty address).

#include <QString>

namespace tarvane {

void LinkToFile(const QString &path);
void EmbedFile(const QString &path);
// Nothing changes for a GIF whose size cannot be read.
void InlineFile(const QString &path);

} // namespace tarvane
