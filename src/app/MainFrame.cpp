/*
 * Runs the editor's main window: it builds the bars, the side pane, the document area and the
 * status bar, and restores and saves their state. The constructor registers the commands, creates
 * the widgets and menus, and lets load() fill them from the settings. After that, signals drive
 * the frame: a window being activated, opened or closed refreshes the menus and buttons, while
 * caret and document changes go through a short timer to the document panel. Closing asks the
 * documents first, then saves the placement and emits closed(). Switching windows or closing waits
 * while the editor is busy.
 */
#include "app/MainFrame.h"

#include "app/CommandSetup.h"
#include "app/FrameMenuTable.h"
#include "app/StartupWindows.h"
#include "app/ToolbarPictures.h"
#include "app/ToolbarTables.h"
#include "authoring/QuickTags.h"
#include "browse/BrowserPreview.h"
#include "core/AppInfo.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "editor/CommandRegistry.h"
#include "editor/Document.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/FindDialog.h"
#include "editor/PartBreaks.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "explorer/ExplorerPane.h"
#include "platform/Clock.h"
#include "platform/CommonDialog.h"
#include "platform/CommonHelpers.h"
#include "platform/EventGuard.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvane {

namespace {

// Set by the constructor and cleared by the destructor, so Frame() returns null before the frame
// exists and after it is gone.
MainFrame *g_frame = nullptr;

// The placement is kept in twips, which may have a fraction.
QString PlacementTwips(int pixels) {
    return SingleText(PixelsToTwips(pixels));
}
template <class Key> void WritePlacement(SettingsEdit &edit, const Key &key, int pixels) {
    edit.WriteSetting(key.section(), key.key(), PlacementTwips(pixels));
}

// Measures the screen the widget is on; with no screen it assumes 1024 by 768 pixels, so callers
// get a usable size either way.
QSize ScreenSizeTwips(const QWidget *widget) {
    const QScreen *screen = widget->screen();
    const QSize px = screen ? screen->geometry().size() : QSize(1024, 768);
    return {PixelsToTwips(px.width()), PixelsToTwips(px.height())};
}

} // namespace

MainFrame *Frame() {
    return g_frame;
}

MainFrame::MainFrame() {
    // Set before anything is built, so code called during construction can already reach the frame
    // through Frame(). The child widgets do not exist until buildLayout() has made them.
    g_frame = this;
    SetCurrentFrame(this);
    // Must come before buildLayout(): buildToolbar() creates its actions from the registered
    // commands and takes the picture keys from them.
    RegisterAllCommands();
    setObjectName(QStringLiteral("MdiHtml"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tarvane-web-editor.png")));
    SetMainWindow(this);
    SetDialogParent(this);
    buildLayout();
    buildFrameMenus();
    // Last, because it writes to the panels, bars and browser list that buildLayout() creates.
    load();
}

MainFrame::~MainFrame() {
    // Cleared only if it still points here, so a frame created later keeps its own registration.
    if (g_frame == this)
        g_frame = nullptr;
    if (CurrentFrame() == this)
        SetCurrentFrame(nullptr);
    SetDialogParent(nullptr);
    SetMainWindow(nullptr);
}

// ---- Layout ---------------------------------------------------------------------------

void MainFrame::buildLayout() {
    // From top to bottom the column holds the browser list with the Edit toolbar, the quick tag
    // toolbar, a row with the side pane and the document area, and the progress strip. The widgets
    // belong to their Qt parents, so the destructor does not delete them.
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildToolBarStrip());
    toolHtml_ = buildToolbar(QuickTagIds());
    toolHtml_->setObjectName(QStringLiteral("ToolHtml"));
    column->addWidget(toolHtml_);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    picSideBox_ = new ExplorerPane(central);
    txtTag_ = new RichTextBox(picSideBox_);
    txtTag_->setObjectName(QStringLiteral("txtTag"));
    txtTag_->hide();
    row->addWidget(picSideBox_);

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    // Windows placed beyond the area (tiled in a larger frame, moved off) stay within reach.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets eventFilter() see double clicks on the empty part of the document area, which the
    // viewport receives and not the QMdiArea itself.
    mdiArea_->viewport()->installEventFilter(this);
    picSideBox_->setFrameBackground(mdiArea_->viewport());
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainFrame::onSubWindowActivated);
    // Bars and menus follow the windows opening and closing.
    connect(&documents_, &DocumentTable::openWindowsChanged, this, [this] {
        refreshToolbarButtons();
        refreshMenuBar();
    });
    row->addWidget(mdiArea_, 1);
    column->addLayout(row, 1);

    column->addWidget(buildProgressStrip());
    setCentralWidget(central);
    buildStatusBar();
    setMinimumSize(TwipsToPixels(3000), TwipsToPixels(2000));
}

QWidget *MainFrame::buildToolBarStrip() {
    picToolBar_ = new QWidget(this);
    picToolBar_->setObjectName(QStringLiteral("picToolBar"));
    auto *layout = new QHBoxLayout(picToolBar_);
    layout->setContentsMargins(TwipsToPixels(105), 0, 0, 0);
    layout->setSpacing(0);
    cboBrowser_ = new QComboBox(picToolBar_);
    cboBrowser_->setObjectName(QStringLiteral("cboBrowser"));
    cboBrowser_->setEditable(false);
    // Its width is fixed (sizeBrowserList): measuring every browser's name for a size that
    // is never used would take a long list seconds.
    cboBrowser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SetBrowserCombo(cboBrowser_);
    layout->addWidget(cboBrowser_, 0, Qt::AlignVCenter);
    toolEdit_ = buildToolbar(EditToolbarIds());
    toolEdit_->setObjectName(QStringLiteral("ToolEdit"));
    layout->addWidget(toolEdit_, 1);
    return picToolBar_;
}

// Builds one toolbar from a list of command ids, in the order given. An empty id stands for a
// separator.
QToolBar *MainFrame::buildToolbar(std::span<const char *const> ids) {
    auto *bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(20, 20));
    for (const char *id : ids) {
        if (id[0] == '\0') {
            bar->addSeparator();
            continue;
        }
        QAction *action = Commands().createAction(QString::fromUtf8(id), bar);
        // The menus carry the keys: a button with the same key would make it ambiguous, and
        // Qt would then run neither (Ctrl+N, Ctrl+O and Ctrl+S did nothing).
        action->setShortcut(QKeySequence());
        const Command *command = Commands().find(QString::fromUtf8(id));
        // A button is known by its picture's key.
        const QString key = command ? command->picture : QString::fromUtf8(id);
        // toolButton() searches by this name, so it has to be the key that the click handlers are
        // given. An id without a registered command serves as its own key.
        action->setObjectName(key);
        action->setIcon(ToolbarPicture(key));
        action->setText(action->toolTip());
        bar->addAction(action);
    }
    return bar;
}

QWidget *MainFrame::buildProgressStrip() {
    picTagProgress_ = new QWidget(this);
    picTagProgress_->setObjectName(QStringLiteral("picTagProgress"));
    picTagProgress_->setFixedHeight(TwipsToPixels(405));
    auto *layout = new QHBoxLayout(picTagProgress_);
    layout->setContentsMargins(TwipsToPixels(105), 0, TwipsToPixels(105), 0);
    lblProgress_ = new QLabel(QStringLiteral("Progress:"), picTagProgress_);
    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
    QFont bold = lblProgress_->font();
    bold.setBold(true);
    lblProgress_->setFont(bold);
    lblProgress_->setMinimumWidth(TwipsToPixels(960));
    proProgress_ = new QProgressBar(picTagProgress_);
    proProgress_->setObjectName(QStringLiteral("proProgress"));
    // Progress is counted in thousandths: setProgress(250) fills a quarter of the bar.
    proProgress_->setRange(0, 1000);
    proProgress_->setFixedHeight(TwipsToPixels(300));
    layout->addWidget(lblProgress_, 0, Qt::AlignVCenter);
    layout->addWidget(proProgress_, 1, Qt::AlignVCenter);
    picTagProgress_->hide();
    return picTagProgress_;
}

void MainFrame::buildStatusBar() {
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("Status1"));
    // The position in this table is also the index in statusPanels_: 0 is the message text, 1 to 3
    // are the key states and 4 is the date. The refresh methods use these numbers, so a panel that
    // is moved or added has to be followed there.
    const struct {
        const char *text;
        int minTwips;
    } panels[] = {{"", 0}, {"CAPS", 882}, {"INS", 882}, {"NUM", 882}, {"", 1764}};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(QString::fromUtf8(panels[i].text), bar);
        label->setMinimumWidth(TwipsToPixels(panels[i].minTwips));
        // The first panel takes the spare width. The document panel is created in the same pass
        // because permanent widgets line up in the order they are added, which puts it to the left
        // of CAPS.
        if (i == 0) {
            bar->addWidget(label, 1);
            documentPanel_ = new QLabel(bar);
            documentPanel_->setObjectName(QStringLiteral("lblDocumentState"));
            documentPanel_->setFrameShape(QFrame::Panel);
            documentPanel_->setFrameShadow(QFrame::Sunken);
            documentPanel_->setToolTip(
                QStringLiteral("Line and column of the caret, character set and line ends of "
                               "the file; \"Modified\" while changes are not saved"));
            // Wide enough for most texts, so that it does not move the others at each step.
            documentPanel_->setMinimumWidth(documentPanel_->fontMetrics().horizontalAdvance(
                QStringLiteral("Ln 99999, Col 999   Windows-1252   CR LF   Modified  ")));
            bar->addPermanentWidget(documentPanel_);
            documentPanel_->hide();
            // A single-shot timer of zero length fires once the pending events are handled, so a
            // burst of caret and text changes leads to one refresh of the panel.
            documentPanelTimer_ = new QTimer(this);
            documentPanelTimer_->setSingleShot(true);
            documentPanelTimer_->setInterval(0);
            connect(documentPanelTimer_, &QTimer::timeout, this, &MainFrame::refreshDocumentPanel);
        } else {
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            bar->addPermanentWidget(label);
        }
        statusPanels_[i] = label;
    }
    // The loop above must have filled statusPanels_ by now: the two refresh methods write to the
    // panels, and the event filter installed below compares each watched object with them.
    refreshDatePanel();
    // The lock keys are learnt from the key presses of the whole editor.
    qApp->installEventFilter(this);
    refreshKeyPanels();
}

void MainFrame::refreshDatePanel() {
    const QDateTime now = Clock().Now();
    statusPanels_[4]->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    // Again at midnight, and each minute meanwhile: a clock put forward or a machine woken
    // from sleep shows its new date within a minute.
    const qint64 toMidnight = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
    // Each run starts the wait for the next one. At noon the 43,200,000 ms left are cut to 60,000;
    // at 23:59:30 the wait is the remaining 30,000 ms. The lower bound of 1 keeps the delay
    // positive.
    Clock().StartTimer(int(std::clamp<qint64>(toMidnight, 1, 60 * 1000)), this,
                       [this] { refreshDatePanel(); });
}

void MainFrame::scheduleDocumentPanel() {
    // A refresh already waiting will read the newest state when it runs, so a second request can
    // be dropped.
    if (!documentPanelTimer_->isActive())
        documentPanelTimer_->start();
}

void MainFrame::refreshDocumentPanel() {
    const DocumentWindow *active = ActiveDocument();
    if (!active) {
        documentPanel_->hide();
        return;
    }
    // The line between two line breaks of the text, whatever the wrapping, and a line shown
    // in parts as one.
    const RichTextBox *box = active->txtHtml();
    const TextLineColumn at = TextLineColumnOf(box->TextDocument(), box->CaretPosition());
    QStringList parts{QStringLiteral("Ln %1, Col %2").arg(at.line + 1).arg(at.column + 1)};
    const TextFileFormat &format = active->document()->format();
    parts << EncodingName(format.encoding) +
                 (format.byteOrderMark ? QStringLiteral(" BOM") : QString())
          << LineEndName(format.lineEnd);
    if (active->document()->isChanged())
        parts << QStringLiteral("Modified");
    documentPanel_->setText(parts.join(QStringLiteral("   ")));
    documentPanel_->show();
}

// A panel is greyed by disabling its label. INS follows the active document's text box and also
// shows as on when no document is active.
void MainFrame::refreshKeyPanels() {
    const DocumentWindow *active = ActiveDocument();
    statusPanels_[1]->setEnabled(keyLocks_.capsLock);
    statusPanels_[2]->setEnabled(!active || !active->txtHtml()->OverwriteMode());
    statusPanels_[3]->setEnabled(keyLocks_.numLock);
}

// ---- Menus ----------------------------------------------------------------------------

void MainFrame::buildFrameMenus() {
    // These menus are built once and kept, since the bar switches between them and the menus of
    // the active document.
    frameMenus_ = BuildMenus(FrameMenuRows(), this);
    HideRecentFileEntries(frameMenus_);
    showFrameMenus();
}

void MainFrame::showFrameMenus() {
    // Clearing only takes the menus off the bar. QMenuBar does not own menus added this way, so
    // either set can be put back later.
    menuBar()->clear();
    for (QMenu *menu : frameMenus_.menus)
        menuBar()->addMenu(menu);
}

void MainFrame::showDocumentMenus(DocumentWindow *window) {
    menuBar()->clear();
    for (QMenu *menu : window->menus())
        menuBar()->addMenu(menu);
}

void MainFrame::onSubWindowActivated(QMdiSubWindow *sub) {
    refreshKeyPanels();
    refreshToolbarButtons();
    scheduleDocumentPanel();
    // The sub-window is null when none is active any more. In that case, or when it holds no
    // DocumentWindow, refreshMenuBar() decides what the bar shows.
    if (auto *window = sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr) {
        showDocumentMenus(window);
        return;
    }
    refreshMenuBar();
}

// With no document open the frame's own menus return. If documents are open but none is active,
// the bar stays as it is.
void MainFrame::refreshMenuBar() {
    if (!AnyDocumentOpen()) {
        showFrameMenus();
        return;
    }
    if (DocumentWindow *active = ActiveDocument())
        showDocumentMenus(active);
}

std::array<QAction *, 5> MainFrame::recentFileActions() const {
    std::array<QAction *, 5> entries{};
    // The names must match the mnuFileArray0 to mnuFileArray4 rows of the frame's menu table,
    // where number 0 is the "-" row. A name that is not found leaves a null entry.
    for (int i = 0; i < 5; ++i)
        entries[i] = frameMenus_.actions.value(QStringLiteral("mnuFileArray%1").arg(i));
    return entries;
}

// ---- Load -----------------------------------------------------------------------------

void MainFrame::load() {
    documents_.clear();
    statusPanels_[0]->setText(AppTitle + QStringLiteral(" Version 0.8 beta."));
    setWindowTitle(AppTitle);
    restoreBars();
    picSideBox_->restoreState();
    sizeBrowserList();
    LoadBrowserCombo();
    RefreshRecentFilesMenus();
    restorePlacement();
}

void MainFrame::restoreBars() {
    // Reads the settings that setBarVisible() writes. The frame is not shown yet, so this only
    // marks which bars will appear with it.
    for (FrameBar bar : kFrameBars)
        barWidget(bar)->setVisible(ReadSetting(BarSetting(bar)));
}

void MainFrame::sizeBrowserList() {
    const int twips = ScreenSizeTwips(this).width() >= 10000 ? 2000 : 1000;
    cboBrowser_->setFixedWidth(TwipsToPixels(twips));
}

void MainFrame::restorePlacement() {
    const SettingsStore &store = Settings();
    // Any value but 0 means maximised; storePlacement() writes 2 for it. The saved size and
    // position are then left unread.
    maximiseOnShow_ = store.ReadSetting(setting::WindowState) != 0;
    if (maximiseOnShow_)
        return;
    const QSize screen = ScreenSizeTwips(this);
    int w = store.ReadSetting(setting::WindowWidth, screen);
    int t = store.ReadSetting(setting::WindowTop);
    int l = store.ReadSetting(setting::WindowLeft);
    int h = store.ReadSetting(setting::WindowHeight, screen);
    // Brings a placement saved on a larger screen back into reach. On a screen 15000 twips wide, a
    // saved width of 20000 becomes 14800, and a left edge of 16000 becomes 100. Values equal to
    // the screen's size are kept.
    if (w > screen.width())
        w = screen.width() - 200;
    if (h > screen.height())
        h = screen.height() - 200;
    if (l > screen.width())
        l = 100;
    if (t > screen.height())
        t = 100;
    normalPlacement_ =
        QRect(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(w), TwipsToPixels(h));
    // move() places the outer window frame while resize() sets the size without it. This matches
    // x(), y(), width() and height() in storePlacement(), so the window does not drift from one
    // run to the next.
    move(normalPlacement_.topLeft());
    resize(normalPlacement_.size());
}

void MainFrame::showWithPlacement() {
    if (maximiseOnShow_) {
        // Fill the screen first, for desktops whose window manager ignores maximising.
        if (const QScreen *screen = this->screen())
            setGeometry(screen->availableGeometry());
        showMaximized();
    } else
        showNormal();
}

void MainFrame::storePlacement() {
    // A minimised window has no useful placement, so the values saved earlier stay as they are.
    if (isMinimized())
        return;
    const bool maximised = isMaximized();
    ChangeSettings([&](SettingsEdit &edit) {
        // While the window is maximised only its state is written, which keeps the last normal
        // size and position in the settings.
        if (!maximised) {
            WritePlacement(edit, setting::WindowTop, y());
            WritePlacement(edit, setting::WindowWidth, width());
            WritePlacement(edit, setting::WindowLeft, x());
            // Under the spelling earlier versions gave it; names compare without case.
            edit.WriteSetting(setting::WindowHeight.section(), QStringLiteral("Window_height"),
                              PlacementTwips(height()));
        }
        edit.WriteSetting(setting::WindowState, maximised ? 2 : 0);
    });
}

// ---- Bars and toolbar state -----------------------------------------------------------

QWidget *MainFrame::barWidget(FrameBar bar) const {
    // The status bar shares the final return with any value outside the enum, so the result is
    // never null. Without a default label, compilers can warn when FrameBar gains a value that has
    // no case here.
    switch (bar) {
    case FrameBar::SideBox:
        return picSideBox_;
    case FrameBar::EditToolbar:
        return picToolBar_;
    case FrameBar::QuickTag:
        return toolHtml_;
    case FrameBar::StatusBar:
        break;
    }
    return statusBar();
}

// Changes the bar and saves the choice in one step, so that restoreBars() repeats it at the next
// start. showProgress() hides the status bar directly and leaves the setting alone.
void MainFrame::setBarVisible(FrameBar bar, bool visible) {
    barWidget(bar)->setVisible(visible);
    WriteSetting(BarSetting(bar), visible);
}

// Looks through the Edit toolbar first, so its button wins if both bars have the same key. Returns
// null for an unknown key.
QAction *MainFrame::toolButton(const QString &key) const {
    for (QToolBar *bar : {toolEdit_, toolHtml_}) {
        for (QAction *action : bar->actions()) {
            if (action->objectName() == key)
                return action;
        }
    }
    return nullptr;
}

void MainFrame::refreshToolbarButtons() {
    Commands().updateEnabled(toolEdit_->actions() + toolHtml_->actions());
}

DocumentWindow *MainFrame::activeDocument() const {
    // Uses currentSubWindow() because activeSubWindow() is null while another application has the
    // focus, and the document should still count as active then.
    QMdiSubWindow *sub = mdiArea_->currentSubWindow();
    return sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
}

void MainFrame::activateDocument(DocumentWindow *window) {
    if (!window || !window->subWindow())
        return;
    if (!EditorBusy()) {
        mdiArea_->setActiveSubWindow(window->subWindow());
        return;
    }
    // Switching while a load or colouring runs events would change its target.
    RunWhenIdle([self = QPointer<MainFrame>(this), target = QPointer<DocumentWindow>(window)] {
        // The window or the frame may be gone by the time the editor is idle. The QPointers turn
        // null in that case and the request is dropped.
        if (self && target && target->subWindow())
            self->mdiArea_->setActiveSubWindow(target->subWindow());
    });
}

void MainFrame::showProgress(const QString &label) {
    statusBar()->hide();
    lblProgress_->setText(label);
    proProgress_->setRange(0, 1000);
    proProgress_->setValue(0);
    picTagProgress_->show();
    // Paints the strip at once, since the work that follows may not return to the event loop soon.
    picTagProgress_->repaint();
}

void MainFrame::setProgress(int thousandths) {
    proProgress_->setValue(thousandths);
}

void MainFrame::hideProgress() {
    picTagProgress_->hide();
    // The status bar comes back only if the user has it switched on.
    if (Settings().ReadSetting(setting::Statusbar))
        statusBar()->show();
}

void MainFrame::showStatusText(const QString &text) {
    statusPanels_[0]->setText(text);
}

// ---- Document windows -----------------------------------------------------------------

void MainFrame::addDocumentWindow(DocumentWindow *window) {
    // The area wraps the document window in a sub-window of its own. Closing that sub-window
    // deletes it together with the document window inside.
    QMdiSubWindow *sub = mdiArea_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(windowIcon());
    // The window's own Close takes Ctrl+F4 only: Qt also gives it Ctrl+W on this platform,
    // which is the "&Address" item's key, and two actions on one key make Qt run neither.
    if (QMenu *system = sub->systemMenu()) {
        // setShortcut() replaces the action's whole list, so Ctrl+W goes and Ctrl+F4 remains.
        for (QAction *action : system->actions())
            if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    }
    // The new window is already in the list, hence the minus one. The first opens at 0, the second
    // at 24 and the tenth at 216 pixels; the eleventh starts again at 0.
    const int offset = static_cast<int>(mdiArea_->subWindowList().size() - 1) % 10 * 24;
    connect(window->txtHtml(), &RichTextBox::InsertModeChanged, this, &MainFrame::refreshKeyPanels);
    connect(window->txtHtml(), &RichTextBox::SelChange, this, &MainFrame::scheduleDocumentPanel);
    connect(window->document(), &Document::changedChanged, this, &MainFrame::scheduleDocumentPanel);
    connect(window->document(), &Document::formatChanged, this, &MainFrame::scheduleDocumentPanel);
    // The signal comes while the window is being destroyed. Going through the timer delays the
    // refresh until that is over.
    connect(window, &QObject::destroyed, this, &MainFrame::scheduleDocumentPanel);
    sub->resize(TwipsToPixels(4785), TwipsToPixels(2325));
    sub->move(offset, offset);
    sub->show();
}

void MainFrame::arrangeWindows(int index) {
    // Index 0 cascades, 1 tiles in rows, 2 tiles in columns and 3 lines up the minimised windows;
    // other values do nothing.
    switch (index) {
    case 0:
        cascadeWindows();
        break;
    case 1:
    case 2: {
        // Tiling in rows (horizontally) or in columns (vertically).
        const QList<QMdiSubWindow *> subs = mdiArea_->subWindowList();
        const QList<QMdiSubWindow *> shown = [&] {
            QList<QMdiSubWindow *> list;
            for (QMdiSubWindow *sub : subs) {
                if (!sub->isMinimized())
                    list.append(sub);
            }
            return list;
        }();
        if (shown.isEmpty())
            break;
        const QRect area = mdiArea_->viewport()->rect();
        const int n = static_cast<int>(shown.size());
        for (int i = 0; i < n; ++i) {
            // A maximised window has to leave that state before it is given its tile.
            shown[i]->showNormal();
            // Multiplying before dividing keeps rounding errors from adding up. Three rows in an
            // area 800 pixels high start at 0, 266 and 533, each 266 high, so at most a pixel is
            // left between two rows.
            if (index == 1)
                shown[i]->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
            else
                shown[i]->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
        }
        break;
    }
    case 3: {
        // Minimised windows line up along the bottom edge.
        int x = 0;
        for (QMdiSubWindow *sub : mdiArea_->subWindowList()) {
            if (!sub->isMinimized())
                continue;
            // Each window starts where the one before it ends: with widths of 160 they stand at 0,
            // 160 and 320.
            sub->move(x, mdiArea_->viewport()->height() - sub->height());
            x += sub->width();
        }
        break;
    }
    default:
        break;
    }
}

void MainFrame::cascadeWindows() {
    // In their stacking order, so that the window on top stays on top, one title bar's
    // height apart. Each window keeps at least two thirds of the area each way; when the
    // steps would carry windows out of the area, the cascade starts again at the top left.
    QList<QMdiSubWindow *> shown;
    for (QMdiSubWindow *sub : mdiArea_->subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isMinimized())
            shown.append(sub);
    }
    if (shown.isEmpty())
        return;
    const QSize area = mdiArea_->viewport()->size();
    QStyleOptionTitleBar option;
    option.initFrom(shown.first());
    // The lower limit of 8 keeps the windows apart under a style with tiny title bars, and keeps
    // the division by step below from dividing by zero.
    const int step = std::max(
        8, shown.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, shown.first()));
    const int n = static_cast<int>(shown.size());
    // With an area of 900 by 600, a step of 24 and 4 windows, each gets 828 by 528, which leaves
    // just enough room for the three steps. With 20 windows the two-thirds limit applies and each
    // gets 600 by 400.
    const QSize size(std::max(area.width() * 2 / 3, area.width() - (n - 1) * step),
                     std::max(area.height() * 2 / 3, area.height() - (n - 1) * step));
    // Counts the positions that fit before the cascade restarts. In the example with 20 windows,
    // min(300, 200) / 24 + 1 gives 9, so the tenth window is back at the top left.
    const int steps = std::max(
        1, std::min(area.width() - size.width(), area.height() - size.height()) / step + 1);
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *sub = shown[i];
        sub->showNormal();
        const int offset = (i % steps) * step;
        sub->setGeometry(QRect(QPoint(offset, offset), size));
        // The list runs from the lowest window to the topmost, so raising them in turn restores
        // that order.
        sub->raise();
    }
}

bool MainFrame::closeAllDocuments() {
    // Works on a copy, because closing windows changes the table of open documents.
    const QVector<DocumentWindow *> windows = documents_.openWindows();
    // Asks about each document before closing the first one, so a single refusal leaves them all
    // open.
    for (DocumentWindow *window : windows) {
        if (!window->QueryClose())
            return false;
    }
    for (DocumentWindow *window : windows)
        window->closeConfirmed();
    return true;
}

void MainFrame::closeEvent(QCloseEvent *event) {
    if (EditorBusy()) {
        // A load or colouring is running events: the frame closes once it is over.
        event->ignore();
        // close() sends a new close event, which goes through these checks again from the top.
        RunWhenIdle([self = QPointer<MainFrame>(this)] {
            if (self)
                self->close();
        });
        return;
    }
    if (!closeAllDocuments()) {
        event->ignore();
        return;
    }
    storePlacement();
    // As with the placement, the pane's state is not saved from a minimised window.
    if (!isMinimized())
        picSideBox_->saveState();
    event->accept();
    // Main() connects this signal to quit() and has turned off quitting with the last window, so
    // the event loop ends here.
    emit closed();
}

// ---- Toolbar clicks -------------------------------------------------------------------

void MainFrame::editToolClicked(const QString &key) {
    runToolButton(key);
}

void MainFrame::quickTagClicked(const QString &key) {
    RunQuickTag(key); // on the active document; the focus goes back to its text
}

void MainFrame::runToolButton(const QString &key) {
    // A toolbar click runs the command whose id the button's action carries. A key without a
    // button does nothing, and context.window is null when no document is active.
    if (QAction *button = toolButton(key)) {
        CommandContext context;
        context.window = ActiveDocument();
        context.action = button;
        Commands().run(button->property("commandId").toString(), context);
    }
}

// ---- Events ---------------------------------------------------------------------------

bool MainFrame::eventFilter(QObject *watched, QEvent *event) {
    // A key press is seen here once for every widget it passes on its way up: only its
    // arrival at the focused widget counts.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Repeats from a key held down are not new presses, so they are skipped. The event is not
        // consumed here and still reaches the focused widget.
        if (!key->isAutoRepeat()) {
            keyLocks_.learn(key->key(), key->modifiers(), key->text());
            refreshKeyPanels();
        }
    }
    if (watched == mdiArea_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        OpenWithDialog();
        return true;
    }
    // A click on a panel of the status bar shows the About box.
    if (event->type() == QEvent::MouseButtonRelease &&
        std::any_of(statusPanels_.begin(), statusPanels_.end(),
                    [watched](QLabel *panel) { return panel == watched; })) {
        // This covers the five labels in statusPanels_ and any mouse button; the document panel is
        // not among them, so clicks there pass through.
        ShowAboutBox();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tarvane
