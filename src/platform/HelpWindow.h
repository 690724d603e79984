#pragma once
// The editor's help viewer, "Tarvane Web Editor Help": the topics of the help file on the
// left, a keyword look-up field over the keyword index below them, and the help text on
// the right. The help file's form (topic headings and keyword list) is described in
// platform/HelpIndex.h. One window serves every help request of the run.

#include "platform/HelpIndex.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

namespace tarvane {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The contents and the help on help start the index afresh: the look-up field is
    // emptied and every keyword is listed.
    void showContents();
    void showHelpOnHelp();
    // Opens the topic indexed under keyword. An unknown keyword shows the contents with
    // the keyword typed into the look-up field, so the index shows the nearest entries.
    void showKeyword(const QString &keyword);

    // Shows the topic with this anchor, loading the help file when needed.
    void openTopic(const QString &anchor);

    const HelpIndex &index() const { return index_; }
    QString currentAnchor() const;
    QTextBrowser *browser() const { return browser_; }
    QListWidget *contentsList() const { return contentsList_; }
    QLineEdit *lookupField() const { return lookupField_; }
    QListWidget *keywordList() const { return keywordList_; }

private:
    void buildWidgets();
    void loadHelpFile();
    void fillContents();
    void filterKeywords(const QString &typed);
    void openKeywordItem(QListWidgetItem *item);
    void openSelectedKeyword();
    // An empty look-up field and the whole index, as for a first look.
    void clearLookup();
    void bringToFront();
    // The first time it shows: a size that fits the screen, in the middle of it.
    void placeOnScreen();
    bool placed_ = false;

    HelpIndex index_;
    QUrl fileUrl_;
    QTextBrowser *browser_ = nullptr;
    QListWidget *contentsList_ = nullptr;
    QLineEdit *lookupField_ = nullptr;
    QListWidget *keywordList_ = nullptr;
};

} // namespace tarvane
