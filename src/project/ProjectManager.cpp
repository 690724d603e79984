/*
 * Runs the project manager window, from building its form and pop-up menu to reading, saving,
 * opening and copying a project's files. The widgets themselves hold the project: name, notes,
 * file label and list are read back whenever it is saved, and one flag, projectChanged_, tells
 * whether there is something to save. Buttons and menu items lead to the same command methods.
 * Those that would replace or leave the project first go through OfferProjectSave and stop when it
 * returns false. What the application supplies (start folder, pictures, drives) comes from one
 * shared setup, which must be set before a dialog is built for its pictures to be used.
 */
#include "project/ProjectManager.h"

#include "core/FileReferences.h"
#include "core/ProjectCopy.h"
#include "core/TextHelpers.h"
#include "editor/DocumentOpen.h"
#include "editor/Documents.h"
#include "editor/LocalFiles.h"
#include "platform/Clock.h"
#include "platform/CommonDialog.h"
#include "platform/CommonHelpers.h"
#include "platform/MessageService.h"
#include "platform/ModalDialogRunner.h"
#include "platform/Twips.h"
#include "project/DirectoryDialog.h"
#include "project/ProjectListView.h"

#include <QActionGroup>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace tarvane {

namespace {

// Holds the one setup that all the functions here share. As a static inside the function it is
// created on the first call, so it can be used whatever the order in which other globals are
// initialised.
ProjectSetup &Setup() {
    static ProjectSetup setup;
    return setup;
}

// The list's pictures while the application gives none: a plain square.
QPixmap PlainPicture(ProjectIcon, int size) {
    // The outline is centred at any size. For 16 pixels the rectangle is 11 by 13 from (2, 1), and
    // a one-pixel pen draws it over columns 2 to 13 and rows 1 to 14, which leaves 2 pixels free
    // at each side and 1 above and below.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::darkGray);
    p.drawRect(2, 1, size - 5, size - 3);
    return pixmap;
}

// Stands in the file label while the project has no file yet, and the save commands compare the
// label with it to decide whether to ask for a path. The "Untitled" in kPropertiesPage is the
// label's first text and must stay the same word.
const QString kUntitled = QStringLiteral("Untitled");

QString LoadFailure() {
    return QStringLiteral("An error occured while trying to load the project.") + NewLine +
           QStringLiteral("Please try again.");
}

QString SaveFailure() {
    return QStringLiteral("An error occured while trying to save the project.") + NewLine +
           QStringLiteral("Please try again.");
}

void ProjectError(const QString &text, const QString &title = QStringLiteral("Project error.")) {
    Messages().MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, title);
}

// The buttons of the frame "Project Functions", top to bottom, and of the bottom row.
const FormTable kManagerForm = {
    {FormKind::Column, "layProject", {}, InOrder()},
    {FormKind::Row, "layTop", {}, InOrder(1), "layProject"},
    // SSTab1 is a Custom row made by the dialog (its pages come before the buttons).
    {FormKind::Frame, "fraFunctions", "Project Functions", InOrder(), "layTop"},
    {FormKind::Column, "layFunctions", {}, InOrder(), "fraFunctions"},
    {FormKind::CommandButton, "cmdNew", "&New Project...", InOrder(), "layFunctions"},
    {FormKind::CommandButton, "cmdOpen", "&Load Project...", InOrder(), "layFunctions"},
    {FormKind::CommandButton, "cmdSave", "&Save Project", InOrder(), "layFunctions"},
    {FormKind::CommandButton, "cmdSaveAs", "Sa&ve Project As...", InOrder(), "layFunctions"},
    {FormKind::CommandButton, "cmdAdd", "Add File to Project...", InOrder(), "layFunctions"},
    {FormKind::CommandButton, "cmdRemove", "Remove From Project", InOrder(), "layFunctions"},
    {FormKind::CommandButton, "cmdOpenAll", "Open Project for Editing", InOrder(), "layFunctions"},
    {FormKind::CommandButton, "cmdOpenSelected", "Open Selected for Editing", InOrder(),
     "layFunctions"},
    {FormKind::CommandButton, "cmdCopy", "Copy Files...", InOrder(), "layFunctions"},
    {FormKind::Stretch, {}, {}, InOrder(1), "layFunctions"},
    {FormKind::Row, "layButtons", {}, InOrder(), "layProject"},
    {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
    {FormKind::Stretch, {}, {}, InOrder(1), "layButtons"},
    {FormKind::CommandButton, "cmdOK", "&Ok", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdCancel", "&Cancel", InOrder(), "layButtons"},
};

// The page "Properties".
const FormTable kPropertiesPage = {
    {FormKind::Grid, "layProperties", {}, InOrder()},
    {FormKind::Label, "lblName", "Project Name:", InCell(0, 0), "layProperties", "txtName"},
    {FormKind::TextBox, "txtName", {}, InCell(0, 1), "layProperties"},
    {FormKind::Label, "lblFilenameCaption", "Filename:", InCell(1, 0), "layProperties"},
    {FormKind::Label, "lblFilename", "Untitled", InCell(1, 1), "layProperties"},
    {FormKind::Label, "lblNotes", "Project Notes:", InCell(2, 0, 1, 2), "layProperties",
     "txtNotes"},
    {FormKind::Custom, "txtNotes", {}, InCell(3, 0, 1, 2), "layProperties", {},
     [](QWidget *owner) { return new QPlainTextEdit(owner); }},
};

} // namespace

// The old setup is copied out before the new one is moved in, so a caller can keep the result and
// put it back later. A dialog that is already open keeps the picture source it was built with, but
// asks for the folder and the drives anew each time it needs them.
ProjectSetup SetProjectSetup(ProjectSetup setup) {
    ProjectSetup previous = Setup();
    Setup() = std::move(setup);
    return previous;
}

// Gives a reference to the live setup, not a copy: after a later SetProjectSetup the same
// reference shows the new values.
const ProjectSetup &CurrentProjectSetup() {
    return Setup();
}

// Open and save share the request and differ in the title and in the dialog shown. An empty result
// means cancelled, and callers must test for it before they use the path.
QString AskProjectFileName(ProjectDialogKind kind) {
    FileDialogRequest request;
    request.title = kind == ProjectDialogKind::Open ? QStringLiteral("Open Project")
                                                    : QStringLiteral("Save Project");
    request.filter = QStringLiteral("Tarvane Project File|*.tpj|All Files|*.*");
    request.filterIndex = 1;
    // Calling an empty std::function throws, so the member is tested first. Without a function, or
    // with a folder that does not exist, the request's folder is left as it was.
    const QString folder = Setup().projectsFolder ? Setup().projectsFolder() : QString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        request.folder = folder;
    const std::optional<QString> chosen = kind == ProjectDialogKind::Open
                                              ? Dialogs().ShowOpen(request)
                                              : Dialogs().ShowSave(request);
    return chosen.value_or(QString());
}

// The order of the steps matters: building the form creates the widgets that the connections below
// need, the size is settled before the window is centred, and the changed flag is cleared last.
ProjectManagerDialog::ProjectManagerDialog(QWidget *parent) : QDialog(parent, kDialogFlags) {
    setObjectName(QStringLiteral("frmProjectMain"));
    setWindowTitle(QStringLiteral("Tarvane Project Manager"));
    // The constant table is copied because the tab row needs a maker that captures this dialog.
    // Inserted at index 2, it comes after layProject and layTop and before fraFunctions, so the
    // tabs precede the function buttons within layTop.
    FormTable table = kManagerForm;
    table.insert(table.begin() + 2,
                 {FormKind::Custom, "SSTab1", {}, InOrder(1), "layTop", {},
                  [this](QWidget *owner) { return makeTabs(owner); }});
    // Building runs makeTabs through the inserted row, and that sets txtName_, lblFilename_,
    // txtNotes_ and list_. None of them may be used above this line.
    form_.build(this, table);

    QFont bold = lblFilename_->font();
    bold.setBold(true);
    lblFilename_->setFont(bold);
    lblFilename_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The signal also fires when code sets the text, not just when the user types. LoadProject and
    // ClearProject therefore set the flag themselves after they have filled or emptied the fields.
    connect(txtName_, &QLineEdit::textChanged, this, [this] { projectChanged_ = true; });
    connect(txtNotes_, &QPlainTextEdit::textChanged, this, [this] { projectChanged_ = true; });
    // The lambda reads mnuProject_ when the signal arrives, so it does not matter that
    // buildPopupMenu creates the menu further down.
    connect(list_, &ProjectListView::popupRequested, this,
            [this](const QPoint &at) { mnuProject_->popup(at); });

    // Holds the commands that take no argument. The two open buttons and Help are connected
    // separately below because they pass a value. Cancel goes straight to reject and so closes the
    // window without the save question.
    const std::pair<const char *, void (ProjectManagerDialog::*)()> commands[] = {
        {"cmdNew", &ProjectManagerDialog::NewProject},
        {"cmdOpen", &ProjectManagerDialog::LoadProjectCommand},
        {"cmdSave", &ProjectManagerDialog::SaveCommand},
        {"cmdSaveAs", &ProjectManagerDialog::SaveAsCommand},
        {"cmdAdd", &ProjectManagerDialog::AddCommand},
        {"cmdRemove", &ProjectManagerDialog::RemoveCommand},
        {"cmdCopy", &ProjectManagerDialog::CopyCommand},
        {"cmdOK", &ProjectManagerDialog::OkCommand},
        {"cmdCancel", &ProjectManagerDialog::reject},
    };
    for (const auto &[name, command] : commands)
        connect(form_.get<QPushButton>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                command);
    connect(form_.get<QPushButton>("cmdOpenAll"), &QPushButton::clicked, this,
            [this] { OpenProjectFiles(false); });
    connect(form_.get<QPushButton>("cmdOpenSelected"), &QPushButton::clicked, this,
            [this] { OpenProjectFiles(true); });
    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Project Manager")); });
    // Help, Ok and Cancel become the default button while they have the focus; Ok is it
    // otherwise, so Enter in the name field never opens the help.
    for (const char *name : {"cmdHelp", "cmdOK", "cmdCancel"})
        form_.get<QPushButton>(QString::fromLatin1(name))->setAutoDefault(true);
    form_.get<QPushButton>("cmdOK")->setDefault(true);
    buildPopupMenu();

    // The layout now holds the window at its preferred size, so the user cannot resize it.
    // adjustSize applies that size at once, because centring has to work with the final
    // measurements.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainWindow(this);
    // A new window starts as unchanged, whatever text signals arrived while it was being set up.
    projectChanged_ = false;
}

// Called from inside form_.build, and builds the Properties page with the same form_, so the
// page's fields can be fetched by name like the dialog's own. The caller gets the finished tab
// widget to place in the row.
QWidget *ProjectManagerDialog::makeTabs(QWidget *owner) {
    SSTab1_ = new QTabWidget(owner);
    auto *properties = new QWidget(SSTab1_);
    properties->setObjectName(QStringLiteral("pagProperties"));
    form_.build(properties, kPropertiesPage);
    txtName_ = form_.get<QLineEdit>("txtName");
    lblFilename_ = form_.get<QLabel>("lblFilename");
    txtNotes_ = form_.get<QPlainTextEdit>("txtNotes");
    txtNotes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Properties has to be the first page added: CheckProjectText switches to it by index 0.
    SSTab1_->addTab(properties, QStringLiteral("Properties"));

    auto *files = new QWidget(SSTab1_);
    files->setObjectName(QStringLiteral("pagFiles"));
    auto *filesLayout = new QVBoxLayout(files);
    // An empty picture function counts as false, and PlainPicture then takes its place, so the
    // list is always given a function it can call.
    const auto &picture = Setup().picture;
    list_ = new ProjectListView(picture ? picture : PlainPicture, files);
    list_->setObjectName(QStringLiteral("ListViewProject"));
    // Room for the four columns of a file with a path of some length.
    list_->setMinimumSize(TwipsToPixels(8400), TwipsToPixels(3600));
    filesLayout->addWidget(list_);
    SSTab1_->addTab(files, QStringLiteral("Project Files"));
    SSTab1_->setCurrentWidget(files);
    return SSTab1_;
}

void ProjectManagerDialog::buildPopupMenu() {
    mnuProject_ = new QMenu(this);
    mnuProject_->setObjectName(QStringLiteral("mnuProject"));
    // Makes one menu item that runs the given function. The dialog is the connection's context
    // object, so the connection ends with the dialog and the captured pointer is not used after
    // it.
    auto item = [this](QMenu *menu, const char *name, const QString &caption,
                       std::function<void()> run) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, std::move(run));
        return action;
    };

    QMenu *view = mnuProject_->addMenu(QStringLiteral("&View"));
    view->menuAction()->setObjectName(QStringLiteral("mnuProjectView"));
    // An action group is exclusive by default: ticking one view clears the tick of the others. The
    // group for the sort orders below relies on the same rule.
    auto *views = new QActionGroup(this);
    const std::tuple<const char *, const char *, ProjectListView::View> viewRows[] = {
        {"mnuProjectViewLarge", "Lar&ge Icons", ProjectListView::View::LargeIcons},
        {"mnuProjectViewSmall", "S&mall Icons", ProjectListView::View::SmallIcons},
        {"mnuProjectViewList", "&List", ProjectListView::View::List},
        {"mnuProjectViewDetails", "&Details", ProjectListView::View::Details},
    };
    for (const auto &[name, caption, kind] : viewRows) {
        // The value is copied into the lambda under its own name because the lambda outlives this
        // loop and its local table, to which the loop variables refer.
        QAction *action = item(view, name, QString::fromLatin1(caption),
                               [this, kind = kind] { list_->setView(kind); });
        action->setCheckable(true);
        // Details starts ticked because the list starts in that view. The two defaults have to be
        // changed together.
        action->setChecked(kind == ProjectListView::View::Details);
        views->addAction(action);
    }
    mnuProject_->addSeparator();

    QMenu *arrange = mnuProject_->addMenu(QStringLiteral("Arrange &Icons"));
    arrange->menuAction()->setObjectName(QStringLiteral("mnuProjectArrange"));
    auto *orders = new QActionGroup(this);
    const std::tuple<const char *, const char *, int> arrangeRows[] = {
        {"mnuProjectArrangeName", "By &Name", ProjectListView::NameColumn},
        {"mnuProjectArrangeType", "By &Type", ProjectListView::TypeColumn},
        {"mnuProjectArrangeDate", "By &Date", ProjectListView::AddedColumn},
        {"mnuProjectArrangeDont", "Don't &Sort", -1},
    };
    for (const auto &[name, caption, column] : arrangeRows) {
        // A column of -1 marks "Don't Sort", which gets a separator above it and calls
        // stopSorting. It starts ticked, since a new list has the sort column -1 as well.
        if (column < 0)
            arrange->addSeparator();
        QAction *action = item(arrange, name, QString::fromLatin1(caption), [this, column = column] {
            if (column < 0)
                list_->stopSorting();
            else
                list_->keepSorted(static_cast<ProjectListView::Column>(column));
        });
        action->setCheckable(true);
        action->setChecked(column < 0);
        orders->addAction(action);
    }
    mnuProject_->addSeparator();

    // "&New  Project..." has its two blanks.
    item(mnuProject_, "mnuProjectNew", QStringLiteral("&New  Project..."), [this] { NewProject(); });
    item(mnuProject_, "mnuProjectLoad", QStringLiteral("&Load Project..."),
         [this] { LoadProjectCommand(); });
    item(mnuProject_, "mnuProjectSave", QStringLiteral("&Save Project"), [this] { SaveCommand(); });
    item(mnuProject_, "mnuProjectSaveAs", QStringLiteral("Sa&ve Project As..."),
         [this] { SaveAsCommand(); });
    item(mnuProject_, "mnuProjectAdd", QStringLiteral("A&dd File..."), [this] { AddCommand(); });
    item(mnuProject_, "mnuProjectRemove", QStringLiteral("Remove &File"),
         [this] { RemoveCommand(); });
    item(mnuProject_, "mnuProjectEditAll", QStringLiteral("&Edit All"),
         [this] { OpenProjectFiles(false); });
    item(mnuProject_, "mnuProjectSelected", QStringLiteral("E&dit Selected"),
         [this] { OpenProjectFiles(true); });
    item(mnuProject_, "mnuProjectCopy", QStringLiteral("&Copy Files..."), [this] { CopyCommand(); });
}

// The label is the only place where the project's path is kept. For a project without a file the
// result is the word "Untitled", not an empty string, so test for that before using it as a path.
QString ProjectManagerDialog::fileName() const {
    return lblFilename_->text();
}

// Collected afresh from the widgets on each call, with the entries in the order the list has at
// that moment. A list kept sorted is therefore also saved in sorted order.
ProjectData ProjectManagerDialog::project() const {
    return {txtName_->text(), txtNotes_->toPlainText(), list_->entries()};
}

// Replaces the window's project without asking about unsaved changes; LoadProjectCommand asks
// first. False means cancelled or unreadable, and the window is then untouched.
bool ProjectManagerDialog::LoadProject() {
    const QString path = AskProjectFileName(ProjectDialogKind::Open);
    if (path.isEmpty())
        return false;
    // Read whole before anything changes: a file that is no project leaves the window as it
    // was, its file name too, so that a Save cannot write this project over that file.
    const std::optional<ProjectData> read = ReadProjectFile(path);
    if (!read) {
        ProjectError(LoadFailure(), QStringLiteral("Project not loaded."));
        return false;
    }
    lblFilename_->setText(path);
    txtName_->setText(read->name);
    txtNotes_->setPlainText(read->notes);
    list_->clear();
    // The two extension lists are fetched once and passed to each addEntry call, instead of being
    // fetched again for every file of a long project.
    const QString documents = DocumentExtensions();
    const QString files = FileExtensions();
    // A list kept sorted is sorted once, after the last entry, not after each.
    const int sortColumn = list_->sortColumn();
    list_->stopSorting();
    for (const ProjectEntry &entry : read->entries)
        addEntry(entry.location, entry.added, documents, files);
    // With -1 there was no sort to restore. Otherwise the same column is sorted again, which also
    // keeps the tick in the "Arrange Icons" menu true.
    if (sortColumn >= 0)
        list_->keepSorted(static_cast<ProjectListView::Column>(sortColumn));
    list_->fitColumns();
    // Has to come after the filling: the field signals and addEntry have set the flag by now,
    // though the window matches the file.
    projectChanged_ = false;
    return true;
}

// The flag and the label change only after the write has succeeded. After a failure the project
// still counts as it did before and keeps its old path, so the user can try again.
bool ProjectManagerDialog::SaveProject(const QString &path) {
    if (!WriteProjectFile(path, project())) {
        ProjectError(SaveFailure(), QStringLiteral("Project not saved."));
        return false;
    }
    projectChanged_ = false;
    lblFilename_->setText(path);
    return true;
}

// Only the name and the notes are tested, so the entries are left empty. On a fault the Properties
// page is brought to the front before the focus is set, because the field may be on the page that
// is hidden.
bool ProjectManagerDialog::CheckProjectText() {
    const ProjectData shown{txtName_->text(), txtNotes_->toPlainText(), {}};
    switch (CheckProjectMarkers(shown)) {
    case ProjectTextFault::Name:
        ProjectError(QStringLiteral("The characters \"*!}\" can not be used in succession in the "
                                    "project title.  Please change them before saving."),
                     QStringLiteral("Project not saved"));
        SSTab1_->setCurrentIndex(0);
        txtName_->setFocus();
        return false;
    case ProjectTextFault::Notes:
        ProjectError(QStringLiteral("The characters \"*!)\" can not be used in succession in the "
                                    "project description.  Please change them before saving."),
                     QStringLiteral("Project not saved"));
        SSTab1_->setCurrentIndex(0);
        txtNotes_->setFocus();
        return false;
    default:
        return true;
    }
}

// For adding a single file: it fits the columns right away. LoadProject calls addEntry directly so
// as to fit them once, after the last entry.
void ProjectManagerDialog::AddProjectFile(const QString &path, const QString &added) {
    addEntry(path, added, DocumentExtensions(), FileExtensions());
    list_->fitColumns();
}

// The name and type columns are both worked out from the path, and the added text is passed on as
// given. An empty path adds nothing and leaves the changed flag alone.
void ProjectManagerDialog::addEntry(const QString &path, const QString &added,
                                    const QString &documents, const QString &files) {
    if (path.isEmpty())
        return;
    projectChanged_ = true;
    list_->addEntry(FileNameOnly(path), ProjectFileType(path, documents, files), path, added);
}

// Returns whether the calling command may go on. An unchanged project gives true without a
// question, and "No" gives true with the changes left unsaved. "Cancel", a forbidden marker in the
// texts, or a cancelled file dialog gives false.
bool ProjectManagerDialog::OfferProjectSave(SaveQuestion question) {
    if (!projectChanged_)
        return true;
    const QString text = QStringLiteral("Save changes to ") + fileName() +
                         (question == SaveQuestion::BeforeClosing
                              ? QStringLiteral(" before closing?")
                              : QStringLiteral("?"));
    const MsgAnswer answer = Messages().MsgBox(text, MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                                               QStringLiteral("Save Changes?"));
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer != MsgAnswer::Yes)
        return true;
    // A name or notes that would not read back are never saved, whichever command asks;
    // the command stops so that the user can change them.
    if (!CheckProjectText())
        return false;
    QString path = fileName();
    // The label decides whether a path must be asked for. The comparison ignores case, so
    // "UNTITLED" would count as having no file too.
    if (path.toUpper() == kUntitled.toUpper()) {
        path = AskProjectFileName(ProjectDialogKind::Save);
        if (path.isEmpty())
            return false;
    }
    SaveProject(path);
    return true;
}

void ProjectManagerDialog::ClearProject() {
    // Both values are taken before anything is cleared: clearing a filled field fires its change
    // signal, which sets the flag, and afterwards the texts are gone. A window that was unchanged
    // and had both fields empty stays unchanged.
    const bool hadText = !txtName_->text().isEmpty() || !txtNotes_->toPlainText().isEmpty();
    const bool changed = projectChanged_;
    txtName_->clear();
    txtNotes_->clear();
    lblFilename_->setText(kUntitled);
    list_->clear();
    projectChanged_ = changed || hadText;
}

void ProjectManagerDialog::NewProject() {
    if (OfferProjectSave(SaveQuestion::Plain))
        ClearProject();
}

void ProjectManagerDialog::LoadProjectCommand() {
    if (OfferProjectSave(SaveQuestion::Plain))
        LoadProject();
}

// The texts are checked before a path is asked for, so the user does not choose a file for a
// project that cannot be saved. An empty path here means that the file dialog was cancelled, and
// nothing is written.
void ProjectManagerDialog::SaveCommand() {
    if (!CheckProjectText())
        return;
    QString path = fileName();
    if (path.toUpper() == kUntitled.toUpper())
        path = AskProjectFileName(ProjectDialogKind::Save);
    if (!path.isEmpty())
        SaveProject(path);
}

// Asks for a path even when the project already has one. After a successful write SaveProject
// shows the new path, and later saves go there.
void ProjectManagerDialog::SaveAsCommand() {
    if (!CheckProjectText())
        return;
    const QString path = AskProjectFileName(ProjectDialogKind::Save);
    if (!path.isEmpty())
        SaveProject(path);
}

void ProjectManagerDialog::AddCommand() {
    const QString path = BrowseForFile(BrowseAllInternet);
    if (path.isEmpty())
        return;
    // The file ends a location at its first ";": such a file would come back as another.
    if (path.contains(u';')) {
        ProjectError(QStringLiteral("The file [") + path +
                     QStringLiteral("] can not be added to the project:") + NewLine +
                     QStringLiteral("a project can not hold a \";\" in a file's location."));
        return;
    }
    AddProjectFile(path, AddedStamp(Clock().Now()));
}

void ProjectManagerDialog::RemoveCommand() {
    // Goes from the last row to the first because removing a row moves the later ones up. With
    // rows 1 and 2 selected, going upwards would remove row 1, move the old row 2 into its place
    // and step past it.
    for (int row = list_->count() - 1; row >= 0; --row)
        if (list_->isSelected(row))
            list_->removeEntry(row);
    projectChanged_ = true;
}

// Opens all document entries, or just the selected ones, and then closes the manager. Entries
// whose icon is not Document are passed over without a message.
void ProjectManagerDialog::OpenProjectFiles(bool selectedOnly) {
    if (!OfferProjectSave(SaveQuestion::BeforeClosing))
        return;
    if (list_->count() == 0) {
        ProjectError(QStringLiteral("The Project could not be opened for editing.") + NewLine +
                     QStringLiteral("Cause: Project contains no files."));
        return;
    }
    // From the last to the first, so that the first entry's window opens last and stays
    // active. The locations are taken first: opening a file runs events.
    QStringList locations;
    for (int row = list_->count() - 1; row >= 0; --row)
        if (list_->icon(row) == ProjectIcon::Document && (!selectedOnly || list_->isSelected(row)))
            locations.append(list_->text(row, ProjectListView::LocationColumn));
    int count = 0;
    // Opening a file runs events that can destroy this dialog. The pointer then becomes null, and
    // the loop returns before it touches a member again.
    QPointer<ProjectManagerDialog> alive(this);
    for (const QString &location : locations) {
        if (!IsCopyableFile(location)) {
            ProjectError(QStringLiteral("The file [") + location +
                         QStringLiteral("] opened for editing.") + NewLine +
                         QStringLiteral("Reason: The file does not exist."));
        } else {
            hide();
            OpenFileForEditing(location);
        }
        ++count;
        if (!alive)
            return;
    }
    // Zero means that the scan above found no document to try. The window then stays open, and the
    // message depends on whether the whole project or the selection was searched.
    if (count > 0) {
        done(Accepted);
        return;
    }
    if (selectedOnly)
        ProjectError(QStringLiteral("The selected files could not be opened for editing.") +
                     NewLine + QStringLiteral("Cause: No editable Internet documents were selected."));
    else
        ProjectError(QStringLiteral("The Project could not be opened for editing.") + NewLine +
                     QStringLiteral("Cause: Project contains no editable Internet Documents Files."));
}

void ProjectManagerDialog::CopyCommand() {
    if (list_->count() == 0) {
        ProjectError(QStringLiteral("No files in current project."),
                     QStringLiteral("Project not loaded"));
        return;
    }
    // Without a drives function the directory dialog gets an empty list. It is also told whether
    // any entry is selected, and its answers are read only after it was accepted.
    const QList<DriveEntry> drives = Setup().drives ? Setup().drives() : QList<DriveEntry>{};
    DirectoryDialog directory(list_->anySelected(), drives, this);
    if (ModalDialogs().Run(directory) != QDialog::Accepted)
        return;
    CopyProjectFiles(directory.directoryPath(), directory.allFiles(), directory.overwrite());
}

// Hands every entry with its selected state to ProjectCopyPlan, then carries out the steps it
// returns one by one. A step that fails or is declined does not stop the others.
void ProjectManagerDialog::CopyProjectFiles(const QString &folder, bool allFiles, bool overwrite) {
    QList<ProjectCopyItem> items;
    for (int row = 0; row < list_->count(); ++row)
        items.append({list_->text(row, ProjectListView::LocationColumn), list_->isSelected(row)});
    int count = 0;
    for (const ProjectCopyStep &step : ProjectCopyPlan(items, allFiles, folder)) {
        if (step.target.isEmpty()) {
            ProjectError(QStringLiteral("The File ") + step.location +
                             QStringLiteral("] names no file to copy."),
                         QStringLiteral("Error Copying File"));
            continue;
        }
        // With overwrite on, the folder is not even looked at. Otherwise each file that already
        // exists gets its own question, and "No" skips that file alone.
        if (!overwrite && ExistsInFolder(folder, step.name)) {
            const MsgAnswer answer =
                Messages().MsgBox(QStringLiteral("Overwrite ") + step.target + u'?',
                                  MsgButtons::YesNo, MsgIcon::Question,
                                  QStringLiteral("Overwrite File."));
            if (answer != MsgAnswer::Yes)
                continue;
        }
        if (!IsCopyableFile(step.location)) {
            ProjectError(QStringLiteral("The File ") + step.location +
                             QStringLiteral("] could not be found."),
                         QStringLiteral("Error Copying File"));
            continue;
        }
        QString why;
        if (!CopyFileInto(step.location, folder, step.name, &why)) {
            // Reported and not counted: the user is never told a file was copied that was not.
            ProjectError(QStringLiteral("The File ") + step.location +
                             QStringLiteral("] could not be copied to ") + step.target + u'.' +
                             NewLine + QStringLiteral("Reason: ") + why,
                         QStringLiteral("Error Copying File"));
            continue;
        }
        // Reached only when the copy succeeded, since every other outcome has already continued
        // with the next step. With three steps and one declined overwrite the closing message says
        // "2 files were copied."
        ++count;
    }
    Messages().MsgBox(count > 0 ? QString::number(count) + QStringLiteral(" files were copied.")
                                : QStringLiteral("No files were copied."),
                      MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Files Copied"));
}

// Closes the window only when OfferProjectSave lets it go on; after "Cancel" it stays open with
// the project as it was.
void ProjectManagerDialog::OkCommand() {
    if (OfferProjectSave(SaveQuestion::Plain))
        accept();
}

// The dialog is a local object, so it and the project it holds are gone when the block ends.
// Nothing carries over to the next run.
void RunProjectManager() {
    {
        ProjectManagerDialog manager(MainWindow());
        ModalDialogs().Run(manager);
    }
}

// The file is loaded into the dialog before the dialog is shown. If the user cancels or the file
// cannot be read, the dialog is destroyed without having appeared, and the result is false.
bool OpenProjectManagerWithFile() {
    bool shown = false;
    {
        ProjectManagerDialog manager(MainWindow());
        if (manager.LoadProject()) {
            ModalDialogs().Run(manager);
            shown = true;
        }
    }
    return shown;
}

} // namespace tarvane
