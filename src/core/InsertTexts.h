#pragma once
// The texts of the Insert menu that the page and frames templates share: the time stamp
// and the signature block.

#include "core/TagCase.h"

#include <QDateTime>
#include <QString>

namespace tarvane {

// The three time stamp settings ("Options"/"Date Only", "Clock", "Date Style").
struct DateTimeFormat {
    bool dateOnly = false;
    int clock = 0;     // 0: 12-hour clock with AM/PM; any other value: 24 hours
    int dateStyle = 0; // 0 "dddd, mmmm dd, yyyy", 1 "m/d/yy", 2 "d-mmm-yy", else "mmmm-yy"
};

// The date of `now` in a date style. Month and day names are always English and the
// separators "/" and ":", whatever the machine's language.
QString DateText(const QDate &date, int dateStyle);
// "08:50 PM" (clock 0) or "20:50".
QString TimeText(const QTime &time, int clock);
// The date, or the date + " - " + the time: "Saturday, December 07, 1958 - 08:50 PM".
QString DateTimeText(const QDateTime &now, const DateTimeFormat &format);

struct SignatureOptions {
    bool includePersonal = true; // "Personal"/"Include Personal"
    QString name;
    QString email;
    QString created; // the time stamp of the "Created: " line
    QString updated; // the time stamp of the "Last Updated: " line
};

// The signature block: centred address lines with the maintainer, the mail address and the
// two time stamps; lines joined by CR LF, none after the last.
QString SignatureBlock(const SignatureOptions &options, TagCase tagCase);

} // namespace tarvane
