/*
 * Turns dates, times and signature settings into text for a page. DateTimeText joins the results
 * of DateText and TimeText. SignatureBlock reads no clock: it takes its two stamps as finished
 * texts, so the caller has to format them first.
 */
#include "core/InsertTexts.h"

#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

#include <array>

namespace tarvane {
namespace {

// The names are the editor's own, not the locale's, so a stamp reads the same everywhere.
constexpr std::array<const char *, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
// Monday comes first because QDate::dayOfWeek counts from 1 for Monday to 7 for Sunday.
constexpr std::array<const char *, 7> kDayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                   "Friday", "Saturday", "Sunday"};

QString TwoDigits(int number) {
    return QString::number(number).rightJustified(2, u'0');
}

QString MonthName(const QDate &date) {
    return QString::fromLatin1(kMonthNames[date.month() - 1]);
}

QString ShortYear(const QDate &date) {
    // The remainder of a negative year is negative in C++, so 100 is added before the second
    // remainder: -1 gives 99, while 1958 gives 58 and 2007 gives "07".
    return TwoDigits(((date.year() % 100) + 100) % 100);
}

} // namespace

QString DateText(const QDate &date, int dateStyle) {
    // An invalid date has month 0 and weekday 0, which would index the name tables at -1 below.
    if (!date.isValid())
        return QString();
    switch (dateStyle) {
    case 0:
        return QString::fromLatin1(kDayNames[date.dayOfWeek() - 1]) + u", "_s + MonthName(date) +
               u' ' + TwoDigits(date.day()) + u", "_s +
               QString::number(date.year()).rightJustified(4, u'0');
    case 1:
        return QString::number(date.month()) + u'/' + QString::number(date.day()) + u'/' +
               ShortYear(date);
    case 2:
        return QString::number(date.day()) + u'-' + MonthName(date).left(3) + u'-' +
               ShortYear(date);
    default:
        return MonthName(date) + u'-' + ShortYear(date);
    }
}

QString TimeText(const QTime &time, int clock) {
    if (clock != 0)
        return TwoDigits(time.hour()) + u':' + TwoDigits(time.minute());
    // Hours 0 and 12 both leave remainder 0 and are shown as 12: 0:05 is "12:05 AM", 12:05 is
    // "12:05 PM" and 13:05 is "01:05 PM".
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return TwoDigits(hour) + u':' + TwoDigits(time.minute()) +
           (time.hour() < 12 ? u" AM"_s : u" PM"_s);
}

QString DateTimeText(const QDateTime &now, const DateTimeFormat &format) {
    const QString date = DateText(now.date(), format.dateStyle);
    if (format.dateOnly)
        return date;
    return date + u" - "_s + TimeText(now.time(), format.clock);
}

QString SignatureBlock(const SignatureOptions &options, TagCase tagCase) {
    const bool upper = tagCase == TagCase::Upper;
    const QString br = upper ? QStringLiteral("<BR>") : QStringLiteral("<br>");
    QString text =
        upper ? QStringLiteral("<CENTER><HR><ADDRESS>") : QStringLiteral("<center><hr><address>");
    text += NewLine;
    // The mail line depends on the name: without a name the address is left out too, even when it
    // is filled in.
    if (options.includePersonal && !options.name.isEmpty()) {
        text += u"This page is maintained by "_s + options.name + br + NewLine;
        if (!options.email.isEmpty()) {
            // "mailto:" stays lower case in both cases.
            text += (upper ? u"<A HREF=\"mailto:"_s : u"<a href=\"mailto:"_s) + options.email +
                    u"\">"_s + options.email + (upper ? u"</A>"_s : u"</a>"_s) + br + NewLine;
        }
    }
    text += u"Created: "_s + options.created + br + NewLine;
    // No br here, unlike the lines above, as the address block ends right after it.
    text += u"Last Updated: "_s + options.updated + NewLine;
    text += upper ? u"</ADDRESS></CENTER>"_s : u"</address></center>"_s;
    return text;
}

} // namespace tarvane
