#pragma once
// The two ready-made scripts of the Javascript wizards: a text box that scrolls a message
// and a text box that shows a running clock. The names of their form and functions carry a
// number that no name already in the document uses.

#include "core/TagCase.h"

#include <QString>
#include <QStringView>
#include <set>
#include <vector>

namespace tarvane {

// Which numbers names of the form prefix + n + suffix already take in a text, in any case
// and also inside longer words ("platform1" takes "form" 1). Each prefix ends and each
// suffix starts with a character that is no digit. The text is read in parts that hold
// whole names (a document line by line), so no copy of a large document is needed.
class NameNumbers {
public:
    struct Pattern {
        QString prefix;
        QString suffix;
    };
    explicit NameNumbers(std::vector<Pattern> patterns);

    void scan(QStringView text);
    bool used(std::size_t pattern, int number) const;
    // The smallest n from 1 that the pattern has not taken.
    int freeNumber(std::size_t pattern) const;

private:
    std::vector<Pattern> patterns_;
    std::vector<std::set<int>> used_;
};

// The smallest n from 1 for which prefix + n + suffix does not occur anywhere in document,
// in any case and also inside longer words.
int FreeNameNumber(QStringView document, const QString &prefix, const QString &suffix);

// A built script, or the reason it was refused (the text of the message box, shown under
// kScriptRefusalTitle) with an empty script.
struct ScriptText {
    QString script;
    QString refusal;
};
inline const QString kScriptRefusalTitle = QStringLiteral("Javascript error");

struct ScrollingTextOptions {
    QString message;        // the scrolling message
    int formNumber = 1;     // "form" + n
    int functionNumber = 1; // "scrolling_text" + n + "()"
};

// The scrolling text box: refused for an empty message, one holding a double quote or one
// shorter than 10 characters (checked in this order). A backslash and "</" are written so
// that the box shows them as typed.
ScriptText BuildScrollingTextScript(const ScrollingTextOptions &options, TagCase tagCase);

struct ClockOptions {
    int formNumber = 1;  // "form" + n
    int stopNumber = 1;  // "StopClock" + n + "()"
    int startNumber = 1; // "StartClock" + n + "()"
    int showNumber = 1;  // "ShowClock" + n + "()"
};

// The text box clock.
QString BuildClockScript(const ClockOptions &options, TagCase tagCase);

// The numbers of a new script's names that no name of the document uses, gathered from
// its text (whole, or line by line). The clock's form takes the smallest n for which
// neither "clock" + n nor "form" + n occurs, so that no other form has its name.
class ScriptNames {
public:
    ScriptNames();
    void scan(QStringView text);
    ScrollingTextOptions scrollingText(const QString &message) const;
    ClockOptions clock() const;

private:
    NameNumbers numbers_;
};

} // namespace tarvane
