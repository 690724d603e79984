/*
 * Shows the help page beside a contents list and a keyword list that can be filtered. The widgets
 * are built before the help file is loaded, because loading fills both lists. Each list item
 * carries its topic's anchor, and every way to a topic, by click, keyword or menu request, ends in
 * openTopic. The public show methods set the look-up field and the list first, then open the
 * topic, then bring the window forward.
 */
#include "platform/HelpWindow.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarvane {

namespace {
const int kAnchorRole = Qt::UserRole;
}

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Tarvane Web Editor Help"));
    buildWidgets();
    loadHelpFile();
    resize(820, 600);
}

void HelpWindow::buildWidgets() {
    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    contentsList_ = new QListWidget;
    contentsList_->setObjectName(QStringLiteral("lstContents"));
    lookupField_ = new QLineEdit;
    lookupField_->setObjectName(QStringLiteral("txtLookup"));
    lookupField_->setPlaceholderText(tr("Type a keyword"));
    keywordList_ = new QListWidget;
    keywordList_->setObjectName(QStringLiteral("lstIndex"));
    sideLayout->addWidget(new QLabel(tr("Contents")));
    sideLayout->addWidget(contentsList_, 3);
    sideLayout->addWidget(new QLabel(tr("Index")));
    sideLayout->addWidget(lookupField_);
    sideLayout->addWidget(keywordList_, 2);

    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("txtHelp"));
    browser_->setOpenExternalLinks(true);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(side);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 600});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    connect(contentsList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { openTopic(item->data(kAnchorRole).toString()); });
    connect(contentsList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { openTopic(item->data(kAnchorRole).toString()); });
    // textEdited comes only from the user's typing, not from setText or clear, so showKeyword and
    // clearLookup call filterKeywords themselves.
    connect(lookupField_, &QLineEdit::textEdited, this, &HelpWindow::filterKeywords);
    connect(lookupField_, &QLineEdit::returnPressed, this, &HelpWindow::openSelectedKeyword);
    connect(keywordList_, &QListWidget::itemActivated, this, &HelpWindow::openKeywordItem);
}

void HelpWindow::loadHelpFile() {
    fileUrl_ = HelpFileUrl();
    index_ = ParseHelpIndex(ReadHelpFile());
    fillContents();
    filterKeywords(QString());
}

void HelpWindow::fillContents() {
    contentsList_->clear();
    for (const HelpTopic &topic : index_.topics) {
        auto *item = new QListWidgetItem(topic.title, contentsList_);
        item->setData(kAnchorRole, topic.anchor);
    }
}

// Lists the keywords that contain the typed text and selects the first that starts with
// it (or the first listed).
void HelpWindow::filterKeywords(const QString &typed) {
    // An empty text is contained in every keyword and so lists them all. Typing "list" with the
    // keywords "Bulleted list" and "List Wizard" lists both but selects "List Wizard", the first
    // that starts with it.
    const QString wanted = typed.trimmed();
    keywordList_->clear();
    QListWidgetItem *best = nullptr;
    for (const HelpKeyword &entry : index_.keywords) {
        if (!entry.keyword.contains(wanted, Qt::CaseInsensitive))
            continue;
        auto *item = new QListWidgetItem(entry.keyword, keywordList_);
        item->setData(kAnchorRole, entry.anchor);
        if (!best && entry.keyword.startsWith(wanted, Qt::CaseInsensitive))
            best = item;
    }
    if (!best && keywordList_->count() > 0)
        best = keywordList_->item(0);
    // With nothing listed this is null and no item is current; Enter in the look-up field then
    // does nothing, as openKeywordItem ignores a null item.
    keywordList_->setCurrentItem(best);
}

void HelpWindow::openKeywordItem(QListWidgetItem *item) {
    if (item)
        openTopic(item->data(kAnchorRole).toString());
}

void HelpWindow::openSelectedKeyword() {
    openKeywordItem(keywordList_->currentItem());
}

void HelpWindow::openTopic(const QString &anchor) {
    QUrl url = fileUrl_;
    url.setFragment(anchor);
    // Within the same file the browser only scrolls to the anchor.
    browser_->setSource(url);
    // Marks the topic in the contents. Setting the current item emits neither itemClicked nor
    // itemActivated, so this does not lead back into openTopic. An anchor that is not listed
    // leaves the selection as it was.
    for (int row = 0; row < contentsList_->count(); ++row) {
        QListWidgetItem *item = contentsList_->item(row);
        if (item->data(kAnchorRole).toString() == anchor)
            contentsList_->setCurrentItem(item);
    }
}

// Read from the browser rather than stored, so it also holds after the user has followed a link in
// the text.
QString HelpWindow::currentAnchor() const {
    return browser_->source().fragment();
}

void HelpWindow::clearLookup() {
    lookupField_->clear();
    filterKeywords(QString());
}

void HelpWindow::showContents() {
    clearLookup();
    openTopic(QString::fromLatin1(kContentsAnchor));
    bringToFront();
}

void HelpWindow::showHelpOnHelp() {
    clearLookup();
    openTopic(QString::fromLatin1(kUsingHelpAnchor));
    bringToFront();
}

// The list takes any keyword that contains the text, while AnchorFor wants the whole keyword. A
// mere part of one therefore opens the contents with the matching entries listed, and the focus
// goes to the field for more typing.
void HelpWindow::showKeyword(const QString &keyword) {
    lookupField_->setText(keyword);
    filterKeywords(keyword);
    const QString anchor = index_.AnchorFor(keyword);
    openTopic(anchor.isEmpty() ? QString::fromLatin1(kContentsAnchor) : anchor);
    bringToFront();
    if (anchor.isEmpty())
        lookupField_->setFocus();
}

void HelpWindow::placeOnScreen() {
    const QWidget *active = QApplication::activeWindow();
    const QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Room is left for the window manager's frame around the window.
    const QRect room = screen->availableGeometry().adjusted(8, 32, -8, -8);
    // On a 1920x1080 screen without panels the room is 1904x1040, so the window keeps 820x600 and
    // goes to (549, 251). On a smaller screen it shrinks to the room.
    const QSize size = QSize(820, 600).boundedTo(room.size());
    resize(size);
    move(room.center() - QPoint(size.width() / 2, size.height() / 2));
}

void HelpWindow::bringToFront() {
    // Only a first showing places the window; later ones keep where the user has put it. This has
    // to come before activateWindow, since placeOnScreen picks the screen of the window active
    // until now.
    if (!placed_ && !isVisible()) {
        placeOnScreen();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

} // namespace tarvane
