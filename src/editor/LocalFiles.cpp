/*
 * Joins the user's stored options to the extension, reference and tag helpers and to the open
 * dialog, so callers pass only an extension, a path or a kind. The shorter overloads collect the
 * settings and hand them to the longer overloads of the same name, which do the work.
 */
#include "editor/LocalFiles.h"

#include "core/ExtensionLists.h"
#include "core/FileReferences.h"
#include "core/SettingsStore.h"
#include "editor/TagInsertion.h"
#include "platform/CommonDialog.h"

namespace tarvane {

QString DocumentExtensions() {
    return ReadSetting(setting::Documents);
}

QString FileExtensions() {
    return ReadSetting(setting::Files);
}

FileReferenceOptions FileReferenceSettings() {
    FileReferenceOptions options;
    options.stripPath = ReadSetting(setting::StripPath);
    options.forwardSlashes = ReadSetting(setting::SubSlash);
    options.shortNames = ReadSetting(setting::ShortNames);
    return options;
}

bool IsInternetDocument(const QString &extension) {
    return IsInternetDocument(extension, DocumentExtensions());
}

QString MakeFileReference(const QString &path) {
    return MakeFileReference(path, FileReferenceSettings());
}

QString ImageTagForFile(const QString &path) {
    return ImageTagForFile(path, FileReferenceSettings(), PreferredTagCase());
}

QString BrowseForFile(int kind) {
    FileDialogRequest request;
    request.title = QStringLiteral("Browse");
    request.filter = BrowseFilter(DocumentExtensions(), FileExtensions());
    // The kind goes through unchanged, so the numbers of BrowseKind must stay in step with the
    // order of the filters BrowseFilter builds.
    request.filterIndex = kind;
    return Dialogs().ShowOpen(request).value_or(QString());
}

} // namespace tarvane
