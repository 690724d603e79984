#pragma once
// A common dialog for tests: each dialog answers from a queue the test fills (nullopt is
// the user's Cancel) and every request is recorded.
//
//     ScriptedDialogs dialogs;
//     ScopedCommonDialog use(dialogs);
//     dialogs.openResults.enqueue(QString("/tmp/page.htm"));
//     ... run the code under test ...
//     EXPECT_EQ(dialogs.fileRequests.at(0).request.title, "Open");

#include "platform/CommonDialog.h"

#include <QList>
#include <QQueue>

namespace tarvane {

struct FileDialogCall {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    FileDialogRequest request;
    bool unexpected = false;
};

struct HelpCall {
    HelpCommand command = HelpCommand::Contents;
    QString key;
};

class ScriptedDialogs : public CommonDialog {
public:
    std::optional<QString> ShowOpen(const FileDialogRequest &request) override;
    std::optional<QString> ShowSave(const FileDialogRequest &request) override;
    std::optional<FontChoice> ShowFont(const FontChoice &initial) override;
    std::optional<int> ShowPrinter() override;
    void ShowHelp(HelpCommand command, const QString &key = QString()) override;

    // Whether a dialog was shown with no scripted result left (it then answered Cancel).
    bool AnyUnexpected() const { return unexpectedCount > 0; }

    QQueue<std::optional<QString>> openResults;
    QQueue<std::optional<QString>> saveResults;
    QQueue<std::optional<FontChoice>> fontResults;
    QQueue<std::optional<int>> printerResults;

    QList<FileDialogCall> fileRequests; // open and save, in order
    QList<FontChoice> fontRequests;     // the initial font of each font dialog
    int printerRequests = 0;
    QList<HelpCall> helpCalls;
    int unexpectedCount = 0;

private:
    template <typename T> std::optional<T> Next(QQueue<std::optional<T>> &queue);
    std::optional<QString> FileDialog(FileDialogCall::Kind kind, const FileDialogRequest &request,
                                      QQueue<std::optional<QString>> &results);
};

// Installs a common dialog for its lifetime and then puts the previous one back.
class ScopedCommonDialog {
public:
    explicit ScopedCommonDialog(CommonDialog &dialogs);
    ~ScopedCommonDialog();
    ScopedCommonDialog(const ScopedCommonDialog &) = delete;
    ScopedCommonDialog &operator=(const ScopedCommonDialog &) = delete;

private:
    CommonDialog *previous_;
};

} // namespace tarvane
