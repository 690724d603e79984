/*
 * Turns a path into tags and puts them at the selection: links and embeddings share the reference
 * and tag case steps, while an image tag comes ready-made and is skipped when empty.
 */
#include "explorer/FileInsertions.h"

#include "core/FileReferences.h"
#include "editor/LocalFiles.h"
#include "editor/TagInsertion.h"

namespace tarvane {

void LinkToFile(const QString &path) {
    const TagPair tags = LinkTags(MakeFileReference(path), PreferredTagCase());
    WrapSelection(tags.opening, tags.closing);
}

void EmbedFile(const QString &path) {
    const TagPair tags = EmbedTags(MakeFileReference(path), PreferredTagCase());
    WrapSelection(tags.opening, tags.closing);
}

void InlineFile(const QString &path) {
    const QString tag = ImageTagForFile(path);
    if (!tag.isEmpty())
        InsertBeforeSelection(tag);
}

} // namespace tarvane
