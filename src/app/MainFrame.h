#pragma once
// The main frame: the two toolbars, the side pane, the document area, the progress strip
// and the status bar. While a document window is active its menu bar replaces the frame's.

#include "core/KeyLocks.h"
#include "editor/DocumentTable.h"
#include "editor/EditorFrame.h"
#include "editor/MenuTable.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class QTimer;
class QToolBar;

namespace tarvane {

class DocumentWindow;
class ExplorerPane;
class RichTextBox;

class MainFrame : public QMainWindow, public EditorFrame {
    Q_OBJECT
public:
    MainFrame();
    ~MainFrame() override;

    // Shows the frame as its stored placement says: maximised or at its stored place.
    void showWithPlacement();

    DocumentTable &documents() override { return documents_; }
    QMdiArea *mdiArea() const { return mdiArea_; }
    RichTextBox *txtTag() const { return txtTag_; }
    QComboBox *cboBrowser() const { return cboBrowser_; }
    QToolBar *ToolEdit() const { return toolEdit_; }
    QToolBar *ToolHtml() const { return toolHtml_; }
    QWidget *picToolBar() const { return picToolBar_; }
    ExplorerPane *picSideBox() const { return picSideBox_; }
    QWidget *picTagProgress() const { return picTagProgress_; }
    QLabel *lblProgress() const { return lblProgress_; }
    QProgressBar *proProgress() const { return proProgress_; }
    QLabel *statusCaption() const { return statusPanels_[0]; }
    // The status bar's panels: 0 the caption, 1 "CAPS", 2 "INS", 3 "NUM", 4 the date.
    QLabel *statusPanel(int index) const { return statusPanels_.at(index); }
    // The panel between the caption and "CAPS" that shows the active document's caret
    // (line and column), character set, line ends and whether it has unsaved changes;
    // hidden while no document is open.
    QLabel *documentPanel() const { return documentPanel_; }
    const KeyLocks &keyLocks() const { return keyLocks_; }
    QAction *toolButton(const QString &key) const;
    QAction *frameAction(const QString &id) const { return frameMenus_.actions.value(id); }
    std::array<QAction *, 5> recentFileActions() const;

    QWidget *barWidget(FrameBar bar) const;

    // What the document windows ask of the frame.
    QWidget *frameWindow() override { return this; }
    RichTextBox *conversionBox() override { return txtTag_; }
    void addDocumentWindow(DocumentWindow *window) override;
    DocumentWindow *activeDocument() const override;
    void activateDocument(DocumentWindow *window) override;
    void arrangeWindows(int index) override;
    void refreshMenuBar() override;
    void refreshToolbarButtons() override;
    void setBarVisible(FrameBar bar, bool visible) override;
    void showProgress(const QString &label) override;
    void setProgress(int thousandths) override;
    void hideProgress() override;
    void showStatusText(const QString &text) override;
    void requestExit() override { close(); }

    // The Edit toolbar's and the QuickTag toolbar's clicks, by button key.
    void editToolClicked(const QString &key);
    void quickTagClicked(const QString &key);

    // Asks every document window to close (the save questions); false when one refused.
    bool closeAllDocuments();

signals:
    // The frame has closed: the editor ends.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    QWidget *buildToolBarStrip();
    QToolBar *buildToolbar(std::span<const char *const> ids);
    void runToolButton(const QString &key);
    QWidget *buildProgressStrip();
    void buildStatusBar();
    // "CAPS", "INS" and "NUM" are drawn dimmed while their state is off.
    void refreshKeyPanels();
    void refreshDatePanel();
    // The document panel follows the active document once the events at hand are done, so
    // that a run of caret moves (a search, colouring) updates it once.
    void scheduleDocumentPanel();
    void refreshDocumentPanel();
    void buildFrameMenus();
    void showFrameMenus();
    void showDocumentMenus(DocumentWindow *window);
    void onSubWindowActivated(QMdiSubWindow *sub);
    void load();
    void restoreBars();
    void sizeBrowserList();
    void restorePlacement();
    void storePlacement();
    void showRestingDescription(const QString &text);
    void cascadeWindows();

    DocumentTable documents_;
    QMdiArea *mdiArea_ = nullptr;
    RichTextBox *txtTag_ = nullptr;
    QWidget *picToolBar_ = nullptr;
    QComboBox *cboBrowser_ = nullptr;
    QToolBar *toolEdit_ = nullptr;
    QToolBar *toolHtml_ = nullptr;
    ExplorerPane *picSideBox_ = nullptr;
    QWidget *picTagProgress_ = nullptr;
    QLabel *lblProgress_ = nullptr;
    QProgressBar *proProgress_ = nullptr;
    std::array<QLabel *, 5> statusPanels_{};
    QLabel *documentPanel_ = nullptr;
    QTimer *documentPanelTimer_ = nullptr;
    KeyLocks keyLocks_;
    BuiltMenus frameMenus_;
    bool maximiseOnShow_ = true;
    QRect normalPlacement_;
};

// The running main frame, or null.
MainFrame *Frame();

} // namespace tarvane
