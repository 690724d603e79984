#pragma once
// The help file's table of contents and keyword index, read from the file itself.
//
// The help file is one HTML page (resources/help/tarvhelp.html). Its form:
//   - every topic starts with a heading whose first child is an empty named anchor:
//         <h2><a name="list-wizard"></a>List Wizard</h2>
//     The headings (h1 and h2), in file order, make the contents list.
//   - the keyword index is a list of meta elements in the head, one per keyword:
//         <meta name="help-keyword" content="List Wizard#list-wizard">
//     The text before the last "#" is the keyword, the text after it the topic's anchor.
//     A topic may have several keywords. Keywords compare without regard to case.
//   - the anchors "contents" and "using-help" are the topics opened by the help menu's
//     contents item and its help-on-help item.

#include <QList>
#include <QString>
#include <QUrl>

namespace tarvane {

inline constexpr char kContentsAnchor[] = "contents";
inline constexpr char kUsingHelpAnchor[] = "using-help";

struct HelpTopic {
    QString title;
    QString anchor;
};

struct HelpKeyword {
    QString keyword;
    QString anchor;
};

struct HelpIndex {
    QList<HelpTopic> topics;     // in file order
    QList<HelpKeyword> keywords; // sorted without regard to case

    // The anchor indexed under keyword, or "" when there is none.
    QString AnchorFor(const QString &keyword) const;
    bool HasTopic(const QString &anchor) const;
    QString TitleOf(const QString &anchor) const;
};

HelpIndex ParseHelpIndex(const QString &html);

// The help file: "help/tarvhelp.html" beside the program, else in the installed data
// folder, else the copy built into the program (":/help/tarvhelp.html").
QString HelpFilePath();
// HelpFilePath() as a URL (file: or qrc:).
QUrl HelpFileUrl();
// The text of HelpFilePath(), "" when it cannot be read.
QString ReadHelpFile();

} // namespace tarvane
