#include "editor/LocalFiles.h"

#include "core/ExtensionLists.h"
#include "core/FileReferences.h"
#include "core/SettingsStore.h"
#include "editor/TagInsertion.h"
#include "platform/CommonDialog.h"

namespace tarvane {

namespace {

const QString kOptions = QStringLiteral("Options");

} // namespace

QString DocumentExtensions() {
    return ReadSetting(kOptions, QStringLiteral("Documents"), DefaultDocumentExtensions);
}

QString FileExtensions() {
    return ReadSetting(kOptions, QStringLiteral("Files"), DefaultFileExtensions);
}

FileReferenceOptions FileReferenceSettings() {
    FileReferenceOptions options;
    options.stripPath = ReadBool(kOptions, QStringLiteral("Strip Path"), true);
    options.forwardSlashes = ReadBool(kOptions, QStringLiteral("Sub\\/"), true);
    options.shortNames = ReadBool(kOptions, QStringLiteral("Short Names"), false);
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
    request.filterIndex = kind;
    return Dialogs().ShowOpen(request).value_or(QString());
}

} // namespace tarvane
