// Makes the help's pictures from the real windows: starts the editor's main frame offscreen
// with a settings file of its own, opens each dialog and wizard through its menu command (or
// its button) with the fields it starts with, and saves what it shows as a small PNG.
//
//     help_pictures <folder>     the pictures, into <folder> (resources/help/pictures)
//     help_pictures --menus      the document window's menus, items and keys, on stdout
//
// scripts/help_pictures.sh builds and runs it; it is no test and ctest does not run it.

#include "app/MainFrame.h"
#include "app/OpeningWindow.h"
#include "app/SelectionScreen.h"
#include "core/SettingsStore.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "explorer/ExplorerPane.h"
#include "platform/HelpWindow.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ScriptedMessages.h"
#include "platform/ScriptedModalDialogs.h"
#include "project/DirectoryDialog.h"
#include "project/ProjectManager.h"
#include "support/TestEnv.h"

#include "support/HelpTopics.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileSystemModel>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextStream>
#include <QTreeView>
#include <cstdio>
#include <functional>

using namespace tarvane;

namespace {

QString outFolder;
int failures = 0;

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A window's picture in at most 256 colours, compressed hard: a fraction of the size of a
// true-colour PNG, and nothing is lost on a dialog's flat colours.
void Save(QWidget &widget, const QString &name, QRect area = QRect(QPoint(0, 0), QSize(-1, -1))) {
    Settle();
    QImage image = widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = QDir(outFolder).filePath(name + QStringLiteral(".png"));
    if (!image.save(path, "PNG", 0)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// Hides every folder of the window's folder trees that is neither on the way to `keep` nor
// inside it, so that the picture shows the example's folders and not this machine's.
void HideOtherFolders(QWidget &window, const QString &keep) {
    for (QTreeView *tree : window.findChildren<QTreeView *>()) {
        QAbstractItemModel *model = tree->model();
        // The model reads folders in a thread of its own: wait until no more rows come.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        for (int tries = 0; tries < 20 && (tries == 0 || inserted.count() > 0); ++tries) {
            inserted.clear();
            inserted.wait(300);
        }
        Settle();
        std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex index = model->index(row, 0, parent);
                const QString path = index.data(QFileSystemModel::FilePathRole).toString();
                const bool onTheWay = path.isEmpty() || path == QLatin1String("/") ||
                                      keep.startsWith(path + u'/') || path.startsWith(keep);
                tree->setRowHidden(row, parent, !onTheWay);
                if (onTheWay)
                    walk(index);
            }
        };
        walk(tree->rootIndex());
    }
}

// Runs a command of the document window; the dialog it opens is photographed (by `shoot`,
// or as it is) and cancelled.
void ShootCommand(ScriptedModalDialogs &modal, DocumentWindow *window, const char *id,
                  const QString &name, DialogScript shoot = {}) {
    QAction *action = window->action(QString::fromLatin1(id));
    if (!action) {
        std::fprintf(stderr, "no command %s\n", id);
        ++failures;
        return;
    }
    const qsizetype before = modal.runs.size();
    modal.PushReject([&, name, shoot](QDialog &dialog) {
        if (shoot)
            shoot(dialog);
        else
            Save(dialog, name);
    });
    action->trigger();
    if (modal.runs.size() == before) {
        std::fprintf(stderr, "%s opened no dialog\n", id);
        ++failures;
    }
}

// Every menu of the bar with its items and their keys, indented by depth.
void PrintMenu(QTextStream &out, QMenu *menu, int depth) {
    emit menu->aboutToShow(); // the menus filled as they open (browsers, windows)
    for (QAction *action : menu->actions()) {
        const QString indent(2 * depth, u' ');
        if (action->isSeparator()) {
            out << indent << "----\n";
            continue;
        }
        if (!action->isVisible())
            continue;
        QString text = action->text();
        QString key = action->shortcut().toString(QKeySequence::NativeText);
        const qsizetype tab = text.indexOf(u'\t');
        if (tab >= 0) {
            key = text.mid(tab + 1);
            text = text.left(tab);
        }
        out << indent << text << (key.isEmpty() ? QString() : QStringLiteral("  [") + key + u']')
            << (action->isEnabled() ? QString() : QStringLiteral("  (disabled)")) << '\n';
        if (action->menu())
            PrintMenu(out, action->menu(), depth + 1);
    }
}

void PrintMenus(QMenuBar *bar) {
    QTextStream out(stdout);
    for (QAction *action : bar->actions()) {
        if (!action->menu() || !action->isVisible())
            continue;
        out << action->text() << '\n';
        PrintMenu(out, action->menu(), 1);
    }
}

// A small site for the project pictures: a frameset, two pages and a picture.
QStringList MakeSite(const QString &folder) {
    QDir().mkpath(folder);
    QStringList paths;
    for (const char *name : {"index.html", "menu.html", "main.html", "logo.gif"}) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("<html></html>\n");
        paths << path;
    }
    return paths;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tarvane::test::UsePrivateConfig();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool menus = args.contains(QStringLiteral("--menus"));
    if (!menus) {
        if (args.size() != 2) {
            std::fprintf(stderr, "usage: help_pictures <folder> | --menus\n");
            return 2;
        }
        outFolder = args.at(1);
        QDir().mkpath(outFolder);
    }

    // A folder of a fixed name, since the pictures show its path.
    QDir dir(QDir::temp().filePath(QStringLiteral("tarvane-help")));
    dir.removeRecursively();
    dir.mkpath(QStringLiteral("."));
    SetSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
    ScriptedMessages messages;
    messages.defaultAnswer = MsgAnswer::No;
    ScopedMessageService useMessages(messages);
    ScriptedDialogs dialogs;
    ScopedCommonDialog useDialogs(dialogs);
    ScriptedModalDialogs modal;
    ScopedModalDialogRunner useModal(modal);

    MainFrame frame;
    frame.resize(900, 480);
    frame.showWithPlacement();
    QApplication::setActiveWindow(&frame);
    Settle();
    DocumentWindow *window = NewDocument();
    Settle();
    if (menus) {
        PrintMenus(frame.menuBar());
        return 0;
    }

    window->txtHtml()->SetText(QStringLiteral("<p>Welcome to my pages.</p>"));
    window->txtHtml()->SetSelection(14, 8); // "my pages"

    // The side pane at a small site, in a frame with one document open.
    // A few folders deep, so that the folder trees show the site's own folders.
    const QString sites = dir.filePath(QStringLiteral("home/ann/Web Sites"));
    const QString site = sites + QStringLiteral("/My Site");
    const QStringList files = MakeSite(site);
    ExplorerPane *pane = frame.picSideBox();
    QSignalSpy listed(pane, &ExplorerPane::filesListed);
    pane->setDirectoryPath(site);
    pane->chooseFileType(1); // "All Internet Files"
    for (int tries = 0; tries < 10 && !pane->selectFile(QStringLiteral("index.html")); ++tries)
        listed.wait(500); // the file list is read in a thread of its own
    HideOtherFolders(*pane, dir.path());
    // Its top, down to the first files of the list.
    Save(*pane, QStringLiteral("file-explorer"), QRect(0, 0, pane->width(), 330));

    // The find dialog is no modal dialog: it stays open beside the documents.
    window->action(QStringLiteral("mnuEditIndex8"))->trigger();
    Settle();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmFind") && top->isVisible()) {
            Save(*top, QStringLiteral("find-change"));
            top->close();
        }

    for (const test::WizardTopic &wizard : test::kWizardTopics)
        ShootCommand(modal, window, wizard.command, QString::fromLatin1(wizard.anchor));

    // The preferences, one picture a page; the WWW Browsers page's "Add..." opens the
    // Add Browser dialog.
    ShootCommand(modal, window, "mnuOptionsPreferences", {}, [&](QDialog &dialog) {
        auto *tabs = dialog.findChild<QTabWidget *>();
        if (!tabs) {
            ++failures;
            return;
        }
        const char *const pages[] = {"general", "personal", "files", "www-browsers", "date-time",
                                     "html-tags"};
        for (int page = 0; page < tabs->count() && page < 6; ++page) {
            tabs->setCurrentIndex(page);
            Save(dialog, QStringLiteral("preferences-") + QString::fromLatin1(pages[page]));
        }
        tabs->setCurrentIndex(3);
        modal.PushReject([](QDialog &add) { Save(add, QStringLiteral("add-browser")); });
        if (auto *add = tabs->currentWidget()->findChild<QPushButton *>(QStringLiteral("cmdAdd")))
            add->click();
        else
            ++failures;
    });

    // The project manager with the small site in it, both its pages, and its copy dialog.
    ShootCommand(modal, window, "mnuToolsProject", {}, [&](QDialog &dialog) {
        auto &manager = static_cast<ProjectManagerDialog &>(dialog);
        for (const QString &path : files)
            manager.AddProjectFile(path, QStringLiteral("12/7/26 08:50 PM"));
        if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("txtName")))
            name->setText(QStringLiteral("My Site"));
        auto *tabs = dialog.findChild<QTabWidget *>();
        if (tabs) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                Save(dialog, tabs->tabText(page) == QLatin1String("Properties")
                                 ? QStringLiteral("project-properties")
                                 : QStringLiteral("project-manager"));
            }
        }
        modal.PushReject([&](QDialog &copy) {
            const QString target = sites + QStringLiteral("/Upload");
            QDir().mkpath(target);
            static_cast<DirectoryDialog &>(copy).setDirectoryPath(target);
            HideOtherFolders(copy, dir.path());
            Save(copy, QStringLiteral("directory-explorer"));
        });
        manager.CopyCommand();
    });

    // The windows that are no dialogs of a command: the selection window at start, the
    // About box and the help window itself.
    {
        SelectionScreen selection;
        selection.show();
        Save(selection, QStringLiteral("selection-window"));
    }
    {
        OpeningWindow about(OpeningWindow::Use::About);
        about.show();
        Save(about, QStringLiteral("about"));
    }
    {
        HelpWindow help;
        help.resize(640, 440);
        help.show();
        help.openTopic(QStringLiteral("first-page"));
        Save(help, QStringLiteral("help-window"));
    }

    if (modal.AnyUnexpected()) {
        std::fprintf(stderr, "a dialog opened that was not expected\n");
        ++failures;
    }
    window->txtHtml()->SetText(QString());
    frame.close();
    dir.removeRecursively();
    return failures == 0 ? 0 : 1;
}
