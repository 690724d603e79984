#pragma once
// A main frame whose side pane lists a folder of sample files, with drives of the test's
// own (the root, a stick that is there and one that is gone), and scripted programs and
// file associations.

#include "FrameFixture.h"

#include "explorer/ExplorerPane.h"
#include "explorer/ScriptedAssociations.h"
#include "platform/ScriptedPrograms.h"
#include "support/ImageFixtures.h"

#include <QAbstractItemView>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QThread>
#include <algorithm>
#include <functional>

namespace tarvane::test {

// Runs the event loop until done() holds; false after the time is up.
inline bool WaitUntil(const std::function<bool()> &done, int milliseconds = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

inline void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A drag brought over target and dropped there, as Qt delivers it; the action the target
// took (IgnoreAction when it refused the drag or the drop).
inline Qt::DropAction DragAndDrop(QWidget *target, const QMimeData *data,
                                  QPoint at = QPoint(5, 5)) {
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    move.ignore();
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

class ExplorerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        site = TempPath("site");
        stick = TempPath("media/STICK");
        gone = TempPath("media/GONE");
        QDir().mkpath(site);
        QDir().mkpath(stick);
        previousDrives = ExplorerPane::setDriveSource([this] {
            return QList<DriveEntry>{
                {"/", "/"}, {stick, stick + " [STICK]"}, {gone, gone + " [GONE]"}};
        });
        for (const char *name : {"index.htm", "page.html", "UPPER.HTM", "notes.txt", "x.ht",
                                 "x.htmx", "readme", "song.wav", "photo.png"})
            WriteFile(site + "/" + name, QByteArray("<p>") + name + "</p>\n");
        WriteFile(site + "/logo.gif", GifBytes(120, 60));
        WriteFile(site + "/photo.jpeg", JpegHeadBytes());
    }
    void TearDown() override {
        FrameTest::TearDown();
        ExplorerPane::setDriveSource(previousDrives);
    }

    ExplorerPane &pane() { return *frame->picSideBox(); }

    // The pane shows the site folder with a file type chosen, once it has listed it.
    void ShowSite(int fileType = 0) {
        ASSERT_TRUE(pane().setDirectoryPath(site));
        pane().chooseFileType(fileType);
        ASSERT_TRUE(
            WaitUntil([&] { return pane().listedFiles().contains("index.htm") || fileType == 3; }));
    }
    // The listed names in alphabetical order, once the list has settled on `count` names.
    QStringList Listed(qsizetype count) {
        WaitUntil([&] { return pane().listedFiles().size() == count; });
        QStringList names = pane().listedFiles();
        names.sort();
        return names;
    }
    void Select(const QString &name) {
        ASSERT_TRUE(WaitUntil([&] { return pane().selectFile(name); })) << name.toStdString();
    }
    QString SitePath(const QString &name) const { return site + "/" + name; }
    // Where a listed file shows in the file list.
    QPoint CentreOf(const QString &name) {
        QListView *list = pane().filFiles();
        const QModelIndex index =
            list->model()->index(int(pane().listedFiles().indexOf(name)), 0, list->rootIndex());
        list->scrollTo(index);
        return list->visualRect(index).center();
    }
    // The file menu as it pops up now, with its items enabled by their rules.
    QMenu *ShowMenu() {
        QMenu *menu = pane().showFileMenu(QPoint(20, 20));
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    static QAction *Item(QMenu *menu, const char *id) {
        auto *item = menu->findChild<QAction *>(QString::fromLatin1(id));
        EXPECT_NE(item, nullptr) << id;
        return item;
    }

    QString site, stick, gone;
    ScriptedPrograms programs;
    ScopedProgramStarter usePrograms{programs};
    ScriptedAssociations associations;
    ScopedFileAssociations useAssociations{associations};
    ExplorerPane::DriveSource previousDrives;
};

} // namespace tarvane::test
