#pragma once
// The project manager `frmProjectMain`: one project's name, notes and list of files, kept
// in a ".tpj" file (core/ProjectFile.h). From it the user opens the project's documents in
// the editor and copies its files into a folder (DirectoryDialog). Run it through the
// modal dialog runner: RunProjectManager (the Tools menu) or OpenProjectManagerWithFile
// (the File menus, the selection screen).

#include "core/Drives.h"
#include "core/ProjectFile.h"
#include "platform/FormTable.h"

#include <QDialog>
#include <QPixmap>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

namespace tarvane {

class ProjectListView;

// What the manager takes from the application: the folder its file dialog starts in, the
// pictures of the list's six kinds of file, and the drives of the copy dialog (the side
// pane's).
struct ProjectSetup {
    std::function<QString()> projectsFolder;
    std::function<QPixmap(ProjectIcon icon, int size)> picture;
    std::function<QList<DriveEntry>()> drives;
};
// Replaces the setup; returns the one before.
ProjectSetup SetProjectSetup(ProjectSetup setup);
const ProjectSetup &CurrentProjectSetup();

// The file dialog for a project file: "Open Project" or "Save Project", starting in the
// projects folder. The chosen path, "" when cancelled.
enum class ProjectDialogKind { Open, Save };
QString AskProjectFileName(ProjectDialogKind kind);

class ProjectManagerDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProjectManagerDialog(QWidget *parent = nullptr);

    // Asks for a project file and reads it into the window; true when it was read ("OK").
    // A file that cannot be read gives the "Project not loaded." message and changes
    // nothing in the window.
    bool LoadProject();
    // Writes the project to path; true on success, when the project counts as saved and
    // the window shows the path. Otherwise the "Project not saved." message.
    bool SaveProject(const QString &path);
    // Whether the name and notes may be saved (no "*!}" in the name, no "*!)" in the notes);
    // otherwise says why and puts the focus on the field.
    bool CheckProjectText();
    // Adds one file to the list (nothing for an empty path); the project counts as changed.
    void AddProjectFile(const QString &path, const QString &added);

    bool projectChanged() const { return projectChanged_; }
    QString fileName() const;
    ProjectData project() const;
    ProjectListView *list() const { return list_; }
    QMenu *popupMenu() const { return mnuProject_; }

    // The commands of the nine function buttons, Ok and the pop-up menu.
    void NewProject();
    void LoadProjectCommand();
    void SaveCommand();
    void SaveAsCommand();
    void AddCommand();
    void RemoveCommand();
    void OpenProjectFiles(bool selectedOnly);
    void CopyCommand();
    void OkCommand();

private:
    enum class SaveQuestion { Plain, BeforeClosing };
    QWidget *makeTabs(QWidget *owner);
    void buildPopupMenu();
    bool OfferProjectSave(SaveQuestion question);
    void ClearProject();
    void CopyProjectFiles(const QString &folder, bool allFiles, bool overwrite);
    void addEntry(const QString &path, const QString &added, const QString &documents,
                  const QString &files);

    Form form_;
    QTabWidget *SSTab1_ = nullptr;
    QLineEdit *txtName_ = nullptr;
    QLabel *lblFilename_ = nullptr;
    QPlainTextEdit *txtNotes_ = nullptr;
    ProjectListView *list_ = nullptr;
    QMenu *mnuProject_ = nullptr;
    bool projectChanged_ = false;
};

// The Tools menu's "Project Manager...": the manager with an empty, untitled project.
void RunProjectManager();
// The File menus' "Open Project..." and the selection screen's "Open an existing
// project.": asks for a project file and shows the manager with it; nothing is shown when
// no project was loaded. True when the manager was shown.
bool OpenProjectManagerWithFile();

} // namespace tarvane
