/*
 * Checks two texts that are inserted into a page: the current date and time in several styles, and
 * the signature block with its optional maintainer lines. The time is passed in rather than read
 * from the clock, so the results are repeatable. One test changes the default locale of the
 * process to prove that the names stay English, and puts it back at the end.
 */
#include "core/InsertTexts.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

// 7 December 1958 fell on a Sunday.
const QDateTime kEvening(QDate(1958, 12, 7), QTime(20, 50));

TEST(DateTimeText, DateStylesClocksAndDateOnly) {
    struct Case {
        QDateTime now;
        // Filled by position. The first value leaves the time off when true. The second picks the
        // clock: 0 is the 12-hour one, and the other values tried, 1 and -5, give 24 hours. The
        // third is the date style: 0 long, 1 numeric, 2 day-month-year; 3 and the out-of-range 42
        // and -1 give month and year.
        DateTimeFormat format;
        QString expected;
    };
    // The hour has two digits on both clocks, so 13:07 becomes "01:07 PM" and 00:05 stays "00:05"
    // on the 24-hour clock. The day is padded in the long style only: "March 01" but "3/1/05" and
    // "1-Mar-05". Short years keep their zero, as in "September-00".
    const Case cases[] = {
        {kEvening, {false, 0, 0}, "Sunday, December 07, 1958 - 08:50 PM"},
        {kEvening, {false, 1, 0}, "Sunday, December 07, 1958 - 20:50"},
        {kEvening, {false, 0, 1}, "12/7/58 - 08:50 PM"},
        {kEvening, {false, 0, 2}, "7-Dec-58 - 08:50 PM"},
        {kEvening, {false, 0, 3}, "December-58 - 08:50 PM"},
        {kEvening, {false, 0, 42}, "December-58 - 08:50 PM"},
        {kEvening, {false, 0, -1}, "December-58 - 08:50 PM"},
        {kEvening, {true, 0, 0}, "Sunday, December 07, 1958"},
        {kEvening, {true, 1, 2}, "7-Dec-58"},
        {kEvening, {false, -5, 1}, "12/7/58 - 20:50"},
        // Midnight and noon on the 12-hour clock; single digits padded where the style asks.
        {QDateTime(QDate(2005, 3, 1), QTime(0, 5)),
         {false, 0, 0},
         "Tuesday, March 01, 2005 - 12:05 AM"},
        {QDateTime(QDate(2005, 3, 1), QTime(12, 0)), {false, 0, 1}, "3/1/05 - 12:00 PM"},
        {QDateTime(QDate(2005, 3, 1), QTime(11, 59)), {false, 0, 2}, "1-Mar-05 - 11:59 AM"},
        {QDateTime(QDate(2005, 3, 1), QTime(0, 5)), {false, 1, 2}, "1-Mar-05 - 00:05"},
        {QDateTime(QDate(2000, 9, 30), QTime(13, 7)), {false, 0, 3}, "September-00 - 01:07 PM"},
        {QDateTime(QDate(2024, 5, 19), QTime(9, 3)),
         {false, 0, 0},
         "Sunday, May 19, 2024 - 09:03 AM"},
        {QDateTime(QDate(2024, 5, 20), QTime(9, 3)), {true, 0, 0}, "Monday, May 20, 2024"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateTimeText(c.now, c.format), c.expected) << c.expected.toStdString();
}

TEST(DateTimeText, EnglishNamesWhateverTheLocale) {
    // A default-constructed QLocale takes the current default, so this keeps the setting to be
    // restored.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DateTimeText(kEvening, {false, 0, 0}), "Sunday, December 07, 1958 - 08:50 PM");
    EXPECT_EQ(DateTimeText(kEvening, {false, 0, 2}), "7-Dec-58 - 08:50 PM");
    EXPECT_EQ(DateTimeText(kEvening, {false, 1, 1}), "12/7/58 - 20:50");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(DateTimeText(QDateTime(QDate(2024, 2, 29), QTime(7, 0)), {false, 0, 0}),
              "Thursday, February 29, 2024 - 07:00 AM");
    // The default locale belongs to the whole process; left at French, it could change the results
    // of tests that run later. EXPECT_EQ does not leave the function on failure, so this line is
    // still reached.
    QLocale::setDefault(previous);
}

TEST(SignatureBlock, LinesWithAndWithoutPersonalData) {
    struct Case {
        // Filled by position: whether personal data is used, name, mail address, creation text,
        // update text. The two dates are plain strings here, so "C" and "U" are enough to show
        // where they go.
        SignatureOptions options;
        TagCase tagCase;
        QString expected;
    };
    // The tag case touches tags and attribute names, while the address keeps its own capitals in
    // both the link and its text. The last line before the closing tags carries no line break tag.
    const Case cases[] = {
        {{true, "Ann Lee", "ann@example.org", "C", "U"},
         TagCase::Lower,
         "<center><hr><address>\r\n"
         "This page is maintained by Ann Lee<br>\r\n"
         "<a href=\"mailto:ann@example.org\">ann@example.org</a><br>\r\n"
         "Created: C<br>\r\n"
         "Last Updated: U\r\n"
         "</address></center>"},
        {{true, "Ann Lee", "Ann@Example.ORG", "C", "U"},
         TagCase::Upper,
         "<CENTER><HR><ADDRESS>\r\n"
         "This page is maintained by Ann Lee<BR>\r\n"
         "<A HREF=\"mailto:Ann@Example.ORG\">Ann@Example.ORG</A><BR>\r\n"
         "Created: C<BR>\r\n"
         "Last Updated: U\r\n"
         "</ADDRESS></CENTER>"},
        // A name without an address: the maintainer line alone.
        {{true, "Zoë", "", "C", "U"},
         TagCase::Lower,
         "<center><hr><address>\r\n"
         "This page is maintained by Zoë<br>\r\n"
         "Created: C<br>\r\n"
         "Last Updated: U\r\n"
         "</address></center>"},
        // An address without a name is not written.
        {{true, "", "ann@example.org", "C", "U"},
         TagCase::Lower,
         "<center><hr><address>\r\nCreated: C<br>\r\nLast Updated: U\r\n</address></center>"},
        // Personal data switched off.
        {{false, "Ann Lee", "ann@example.org", "Sunday, December 07, 1958 - 08:50 PM", "U"},
         TagCase::Upper,
         "<CENTER><HR><ADDRESS>\r\nCreated: Sunday, December 07, 1958 - 08:50 PM<BR>\r\n"
         "Last Updated: U\r\n</ADDRESS></CENTER>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SignatureBlock(c.options, c.tagCase), c.expected) << c.expected.toStdString();
}

} // namespace
} // namespace tarvane
