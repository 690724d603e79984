#pragma once
// The two ready-made scripts of the Javascript wizards: a text box that scrolls a message
// and a text box that shows a running clock. The names of their form and functions carry a
// number that no name already in the document uses.

#include "core/TagCase.h"

#include <QString>
#include <QStringView>

namespace tarvane {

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
    QString message;  // the scrolling message
    QString document; // the text the names must not clash with
};

// The scrolling text box: refused for an empty message, one holding a double quote or one
// shorter than 10 characters (checked in this order). A backslash and "</" are written so
// that the box shows them as typed.
ScriptText BuildScrollingTextScript(const ScrollingTextOptions &options, TagCase tagCase);

struct ClockOptions {
    QString document; // the text the names must not clash with
};

// The text box clock. Its form is "form" + the smallest n for which neither "clock" + n
// nor "form" + n occurs in the document.
QString BuildClockScript(const ClockOptions &options, TagCase tagCase);

} // namespace tarvane
