#pragma once
// The case generated tags are written in. Callers pass the user's choice in; nothing in
// the core reads it from the settings.

#include <QString>

namespace tarvane {

enum class TagCase { Lower, Upper };

// The tag text in the given case: the whole text upper- or lower-cased.
inline QString InTagCase(const QString &text, TagCase tagCase) {
    return tagCase == TagCase::Upper ? text.toUpper() : text.toLower();
}

} // namespace tarvane
