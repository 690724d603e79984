#include "platform/QtCommonDialog.h"

#include "core/FileFilter.h"
#include "core/FilePaths.h"
#include "platform/HelpWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <algorithm>

namespace tarvane {

QtCommonDialog::QtCommonDialog() = default;

QtCommonDialog::~QtCommonDialog() {
    // Widgets and the printer cannot be destroyed once the application object is gone
    // (the default instance lives until the process ends): leave them to the system then.
    if (!QApplication::instance()) {
        (void)printer_.release();
        return;
    }
    delete helpWindow_.data();
}

namespace {

// "*.*" means every file, also one without an extension, but Qt's wildcard needs a dot.
// Once the dialog has applied a filter holding "*.*", its file model is told "*" instead.
void MatchEverythingFor(QFileDialog &dialog, const QList<FilterEntry> &entries,
                        const QString &selected) {
    auto *model = dialog.findChild<QFileSystemModel *>();
    const int index = int(dialog.nameFilters().indexOf(selected));
    if (model && index >= 0 && index < entries.size() &&
        entries.at(index).patterns.contains(QStringLiteral("*.*")))
        model->setNameFilters({QStringLiteral("*")});
}

// Shows only folders and files with the execute permission while it is switched on.
class ExecutableFiles : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setOn(bool on) {
        if (on_ == on)
            return;
        on_ = on;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
        if (!on_)
            return true;
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }

private:
    bool on_ = false;
};

// The filter that lists programs matches every name; the proxy then keeps what may run.
void MatchProgramsFor(QFileDialog &dialog, ExecutableFiles *programs, int programFilter,
                      const QString &selected) {
    const bool on = int(dialog.nameFilters().indexOf(selected)) == programFilter - 1;
    programs->setOn(on);
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (on && model)
        model->setNameFilters({QStringLiteral("*")});
}

void SelectFilter(QFileDialog &dialog, const QString &filter, int filterIndex, int programFilter) {
    const QStringList filters = QtFilters(filter);
    if (filters.isEmpty())
        return;
    const QList<FilterEntry> entries = ParseFilter(filter);
    ExecutableFiles *programs = nullptr;
    if (programFilter >= 1 && programFilter <= filters.size()) {
        programs = new ExecutableFiles(&dialog);
        dialog.setProxyModel(programs);
    }
    dialog.setNameFilters(filters);
    const QString selected = filters.at(std::clamp(filterIndex, 1, int(filters.size())) - 1);
    dialog.selectNameFilter(selected);
    MatchEverythingFor(dialog, entries, selected);
    if (programs)
        MatchProgramsFor(dialog, programs, programFilter, selected);
    // The user's choice: the dialog applies the filter first, then tells it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [dialog = &dialog, entries, programs, programFilter](const QString &chosen) {
                         MatchEverythingFor(*dialog, entries, chosen);
                         if (programs)
                             MatchProgramsFor(*dialog, programs, programFilter, chosen);
                     });
}

// Qt's file dialog reads its name field as a list of quoted names ("a" "b") as soon as the
// field holds a double quote, and has no way to escape one: `say "hi".html` became "hi",
// and a typed path through a folder `a"b` became `a"b/b/...` or a file not found. It also
// takes a name starting with ":" for a resource, which never exists: such a file could not
// be opened and was replaced without the question. The editor's dialogs take one file, so
// such a name is taken here as one name (or path) in the folder shown, with the checks Qt
// makes for any other name.
bool QtMisreadsName(const QString &text) {
    return text.contains(u'"') || text.startsWith(u':');
}

class SingleFileDialog : public QFileDialog {
public:
    SingleFileDialog(QWidget *parent, const QString &title) : QFileDialog(parent, title) {
        setOption(QFileDialog::DontUseNativeDialog);
        // The detail list's size, type and date columns as wide as what they hold, the name
        // taking the rest: their default widths cut the dates ("17 Dec...:23:20").
        if (auto *details = findChild<QTreeView *>(QStringLiteral("treeView"))) {
            QHeaderView *header = details->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < 4; ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        // Connected after the dialog's own handlers, so these run once they have.
        if (QLineEdit *edit = nameEdit())
            connect(edit, &QLineEdit::textChanged, this, [this] { FixAcceptButton(); });
        connect(this, &QFileDialog::directoryEntered, this, [this] { FixAcceptButton(); });
    }

    // The file chosen through a name Qt misreads; empty when Qt's own choice stands.
    QString quotedChoice() const { return quotedChoice_; }

    void accept() override {
        quotedChoice_.clear();
        const QString typed = nameEdit() ? nameEdit()->text() : QString();
        if (!QtMisreadsName(typed)) {
            QFileDialog::accept();
            return;
        }
        QString path = AbsoluteFilePath(typed, directory().absolutePath());
        const QFileInfo info(path);
        if (info.isDir()) {
            setDirectory(path);
            nameEdit()->clear();
            return;
        }
        if (acceptMode() == AcceptOpen) {
            if (!info.isFile()) {
                QMessageBox::warning(this, windowTitle(),
                                     QFileDialog::tr("%1\nFile not found.\nPlease verify the "
                                                     "correct file name was given.")
                                         .arg(info.fileName()));
                return;
            }
        } else {
            if (!defaultSuffix().isEmpty() && !info.fileName().contains(u'.'))
                path += u'.' + defaultSuffix();
            const QFileInfo target(path);
            if (target.exists() && !testOption(DontConfirmOverwrite) &&
                QMessageBox::warning(this, windowTitle(),
                                     QFileDialog::tr("%1 already exists.\nDo you want to "
                                                     "replace it?")
                                         .arg(target.fileName()),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) != QMessageBox::Yes)
                return;
        }
        quotedChoice_ = path;
        QDialog::accept();
    }

private:
    QLineEdit *nameEdit() const { return findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); }

    // Qt judges such a name by the names it reads into it: Open would stay disabled for an
    // existing file.
    void FixAcceptButton() {
        QLineEdit *edit = nameEdit();
        auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (!edit || !buttons || !QtMisreadsName(edit->text()))
            return;
        QPushButton *button = buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open
                                                                         : QDialogButtonBox::Save);
        if (!button)
            return;
        const QFileInfo info(AbsoluteFilePath(edit->text(), directory().absolutePath()));
        button->setEnabled(acceptMode() == AcceptSave || info.exists());
    }

    QString quotedChoice_;
};

} // namespace

std::unique_ptr<QFileDialog> QtCommonDialog::BuildFileDialog(const FileDialogRequest &request,
                                                             FileMode mode, QWidget *parent) {
    auto dialog = std::make_unique<SingleFileDialog>(parent, request.title);
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    if (mode == FileMode::Open) {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        if (!request.defaultExt.isEmpty())
            dialog->setDefaultSuffix(request.defaultExt);
    }
    SelectFilter(*dialog, request.filter, request.filterIndex, request.executableFilter);
    if (!request.folder.isEmpty())
        dialog->setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

std::optional<QString> QtCommonDialog::ChosenFile(const QFileDialog &dialog) {
    if (const auto *single = dynamic_cast<const SingleFileDialog *>(&dialog);
        single && !single->quotedChoice().isEmpty())
        return single->quotedChoice();
    if (dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The dialog gives absolute paths; a relative one is a name in the folder shown (never
    // a resource, as QFileInfo would take a name starting with ":").
    return AbsoluteFilePath(dialog.selectedFiles().first(), dialog.directory().absolutePath());
}

static std::optional<QString> RunFileDialog(QFileDialog &dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QtCommonDialog::ChosenFile(dialog);
}

std::optional<QString> QtCommonDialog::ShowOpen(const FileDialogRequest &request) {
    return RunFileDialog(*BuildFileDialog(request, FileMode::Open, DialogParent()));
}

std::optional<QString> QtCommonDialog::ShowSave(const FileDialogRequest &request) {
    return RunFileDialog(*BuildFileDialog(request, FileMode::Save, DialogParent()));
}

std::optional<FontChoice> QtCommonDialog::ShowFont(const FontChoice &initial) {
    QFont font = initial.name.isEmpty() ? QApplication::font() : QFont(initial.name);
    if (initial.size > 0)
        font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    QFontDialog dialog(font, DialogParent());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // The screen font is a name, a size, bold and italic: the dialog's effects (Strikeout,
    // Underline) would be ignored, so they are not offered. Qt has no option for that; they
    // are its only check boxes, in a group of their own.
    int effectsHeight = 0;
    for (QCheckBox *effect : dialog.findChildren<QCheckBox *>()) {
        effect->setChecked(false);
        if (auto *group = qobject_cast<QGroupBox *>(effect->parentWidget())) {
            effectsHeight = std::max(effectsHeight, group->sizeHint().height());
            group->hide();
        }
        effect->hide();
    }
    // The sample beside them takes any height it is given: it keeps the height they had.
    for (QLineEdit *sample : dialog.findChildren<QLineEdit *>())
        if (auto *group = qobject_cast<QGroupBox *>(sample->parentWidget()))
            group->setMinimumHeight(effectsHeight);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

QPrinter *QtCommonDialog::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

std::optional<int> QtCommonDialog::ShowPrinter() {
    QPrintDialog dialog(printer(), DialogParent());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return printer()->copyCount();
}

HelpWindow *QtCommonDialog::helpWindow() const {
    return helpWindow_.data();
}

HelpWindow &QtCommonDialog::EnsureHelpWindow() {
    if (!helpWindow_)
        helpWindow_ = new HelpWindow;
    return *helpWindow_;
}

namespace {

bool IsWithin(const QWidget *widget, const QWidget *window) {
    for (; widget; widget = widget->parentWidget())
        if (widget == window)
            return true;
    return false;
}

// A modal dialog blocks every window outside itself, so the help its "Help" button opens
// would sit behind it and take no click. While one is up, the help window becomes the
// dialog's own window (above it and free to use); when the dialog closes, the help window
// stands alone again, where it was and as it was.
void KeepUsableBesideModalDialog(QWidget &help) {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || IsWithin(&help, modal))
        return;
    const QRect geometry = help.geometry();
    const bool shown = help.isVisible();
    help.setParent(modal, Qt::Window);
    if (shown) { // a window never shown has no place yet: the window manager gives one
        help.setGeometry(geometry);
        help.show();
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        QObject::connect(
            dialog, &QDialog::finished, &help,
            [&help, dialog] {
                if (help.parentWidget() != dialog)
                    return;
                const QRect place = help.geometry();
                const bool visible = help.isVisible();
                help.setParent(nullptr, Qt::Window);
                help.setGeometry(place);
                KeepUsableBesideModalDialog(help); // an outer dialog still up
                if (visible)
                    help.show();
            },
            Qt::SingleShotConnection);
    }
}

} // namespace

void QtCommonDialog::ShowHelp(HelpCommand command, const QString &key) {
    HelpWindow &window = EnsureHelpWindow();
    KeepUsableBesideModalDialog(window);
    switch (command) {
    case HelpCommand::Contents:
        window.showContents();
        break;
    case HelpCommand::HelpOnHelp:
        window.showHelpOnHelp();
        break;
    case HelpCommand::Keyword:
        window.showKeyword(key);
        break;
    }
}

QtCommonDialog &QtDialogs() {
    static QtCommonDialog dialogs;
    return dialogs;
}

} // namespace tarvane
