#pragma once
// Names holding what a shell, a URL, a settings file, a menu or Qt's file dialog might read
// as something else: quotes, blanks, "#", ";", "$(x)", a backtick, an apostrophe, letters
// beyond ASCII, a line break, a tab, a backslash, "&$", leading and trailing blanks,
// wildcards, a leading "-", ":" or "~", and percent escapes. Each is a good name for a
// folder and for a file on Linux.

#include <QStringList>

namespace tarvane::test {

inline const QStringList &HostileNames() {
    static const QStringList names{
        "say \"hi\"", "a\"b",        "\"",     "blank #;$(x)`'", "\u00fcber \u6587", "line\nbreak",
        "tab\there",  "back\\slash", "&$amp",  " lead",          "trail ",           "*?[x]",
        "-dash",      ":colon",      "~tilde", "%41%",           "\"a\" \"b\""};
    return names;
}

} // namespace tarvane::test
