/*
 * Builds the text of two scripts, a scrolling message box and a clock, as script elements ready to
 * go into a document. The document's text is scanned first, in one call or several, for the
 * numbers its names already carry; the free numbers then go into an options struct, and a build
 * function turns that into names and script lines. Both builders end in the same wrapper, which
 * puts the function definitions before the part that writes the form and starts the script. Only
 * the number gathering keeps state, so all scanning has to come before the options are asked for.
 */
#include "core/JavaScripts.h"

#include "core/TextHelpers.h"

#include <QStringList>

namespace tarvane {

namespace {

const QString kIndent(8, u' ');

QString Name(const QString &prefix, int number, const QString &suffix) {
    return prefix + QString::number(number) + suffix;
}

// The script element around the body and the form part, each followed by an empty line.
QString ScriptElement(const QStringList &body, const QStringList &form, TagCase tagCase) {
    // Only tag and attribute names go through InTagCase. The script lines are joined unchanged,
    // since Javascript tells upper from lower case.
    return InTagCase(QStringLiteral("<script language=\""), tagCase) +
           QStringLiteral("Javascript\">") + NewLine + NewLine + body.join(NewLine) + NewLine +
           NewLine + form.join(NewLine) + NewLine + NewLine +
           InTagCase(QStringLiteral("</script>"), tagCase);
}

// The message inside a double-quoted string of a script inside a script element.
QString ScriptStringText(QString message) {
    // Backslashes are doubled first, or the one added by the next step would be doubled too. That
    // step keeps a closing tag in the message from ending the script element early. Javascript
    // reads both forms back as typed.
    message.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    message.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    return message;
}

// Returns the first objection that applies, or an empty string when the message can be used.
QString ScrollingRefusal(const QString &message) {
    if (message.isEmpty())
        return QStringLiteral("You have not entered a message.") + NewLine +
               QStringLiteral("Please do so.");
    // A double quote would end the string literal that holds the message, and ScriptStringText
    // does not escape it.
    if (message.contains(QLatin1Char('"')))
        return QStringLiteral("Using the \" character in your message may cause a Javascript "
                              "error.  Please change it.");
    // The script doubles the message more often the shorter it is: 10 characters give 12 passes
    // and a text of 49150 characters, while a single character would ask for 102 doublings.
    if (message.size() < 10)
        return QStringLiteral("Using a message of less than 10 characters may cause a "
                              "Javascript error.  Please change your message.");
    return {};
}

} // namespace

// The size is read from patterns_ because the parameter has been moved from by then. This relies
// on patterns_ being declared before used_.
NameNumbers::NameNumbers(std::vector<Pattern> patterns)
    : patterns_(std::move(patterns)), used_(patterns_.size()) {}

// Adds the numbers found in text to those of earlier calls. It finds each run of digits first and
// then compares its surroundings with every pattern, so one pass serves them all.
void NameNumbers::scan(QStringView text) {
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        if (!isDigit(text[at])) {
            ++at;
            continue;
        }
        // A whole run of digits; a name's number is the start of one.
        const qsizetype first = at;
        while (at < size && isDigit(text[at]))
            ++at;
        // Numbers written by Name from 1 on have no leading zero, so form01 takes nothing. The
        // position is already past the run here, so continuing cannot loop forever.
        if (text[first] == u'0')
            continue;
        const QStringView digits = text.mid(first, at - first);
        const QStringView after = text.mid(at);
        for (std::size_t i = 0; i < patterns_.size(); ++i) {
            const Pattern &pattern = patterns_[i];
            const qsizetype length = pattern.prefix.size();
            // The length check comes first so that the prefix is not looked for before the start
            // of the text.
            if (first < length ||
                text.mid(first - length, length).compare(pattern.prefix, Qt::CaseInsensitive) != 0)
                continue;
            // Without a suffix, form12 also contains form1, so both 1 and 12 are taken. Stopping
            // at nine digits keeps toInt in range, as 999999999 still fits an int.
            if (pattern.suffix.isEmpty()) {
                // Every start of the run is a number the name takes.
                for (qsizetype k = 1; k <= std::min<qsizetype>(digits.size(), 9); ++k)
                    used_[i].insert(digits.first(k).toInt());
            } else if (digits.size() <= 9 &&
                       after.startsWith(pattern.suffix, Qt::CaseInsensitive)) {
                // A suffix fixes where the number ends, so only the whole run counts:
                // StopClock12() takes 12 but not 1.
                used_[i].insert(digits.toInt());
            }
        }
    }
}

// An index beyond the patterns makes at() throw std::out_of_range.
bool NameNumbers::used(std::size_t pattern, int number) const {
    return used_.at(pattern).count(number) > 0;
}

// Gaps are filled: with 1, 2 and 4 taken the result is 3.
int NameNumbers::freeNumber(std::size_t pattern) const {
    int number = 1;
    while (used(pattern, number))
        ++number;
    return number;
}

int FreeNameNumber(QStringView document, const QString &prefix, const QString &suffix) {
    NameNumbers numbers({{prefix, suffix}});
    numbers.scan(document);
    return numbers.freeNumber(0);
}

namespace {

// These values index the pattern list in the ScriptNames constructor, so both must keep the same
// order.
enum ScriptName : std::size_t { Form, Scrolling, Clock, Stop, Start, Show };

} // namespace

// Case is ignored and a prefix may end a longer word, so StopClock2() takes number 2 for the clock
// pattern as well as for its own.
ScriptNames::ScriptNames()
    : numbers_({{QStringLiteral("form"), QString()},
                {QStringLiteral("scrolling_text"), QStringLiteral("()")},
                {QStringLiteral("clock"), QString()},
                {QStringLiteral("StopClock"), QStringLiteral("()")},
                {QStringLiteral("StartClock"), QStringLiteral("()")},
                {QStringLiteral("ShowClock"), QStringLiteral("()")}}) {}

void ScriptNames::scan(QStringView text) {
    numbers_.scan(text);
}

// The two numbers are chosen independently: a document holding only form1 gets form2 together with
// scrolling_text1().
ScrollingTextOptions ScriptNames::scrollingText(const QString &message) const {
    ScrollingTextOptions options;
    options.message = message;
    options.formNumber = numbers_.freeNumber(Form);
    options.functionNumber = numbers_.freeNumber(Scrolling);
    return options;
}

ClockOptions ScriptNames::clock() const {
    ClockOptions options;
    // A number has to be free in both patterns at once, so two separate freeNumber calls would not
    // do. With form1 and clock2 in the document the form gets 3.
    int form = 1;
    while (numbers_.used(Clock, form) || numbers_.used(Form, form))
        ++form;
    options.formNumber = form;
    options.stopNumber = numbers_.freeNumber(Stop);
    options.startNumber = numbers_.freeNumber(Start);
    options.showNumber = numbers_.freeNumber(Show);
    return options;
}

ScriptText BuildScrollingTextScript(const ScrollingTextOptions &options, TagCase tagCase) {
    // A refused message returns before any script text is built, so a caller can tell the outcome
    // by whether refusal is empty.
    const QString refusal = ScrollingRefusal(options.message);
    if (!refusal.isEmpty())
        return {QString(), refusal};
    const bool upper = tagCase == TagCase::Upper;
    const QString form = Name(QStringLiteral("form"), options.formNumber, QString());
    const QString func =
        Name(QStringLiteral("scrolling_text"), options.functionNumber, QStringLiteral("()"));
    // The function shows 100 characters from position, which runs from 0 to 200 and then restarts,
    // so msg must reach 300 characters; the doubling loop sees to that. Each call sets the timer
    // for the next one, 150 milliseconds later.
    const QStringList body = {
        QStringLiteral("<!-- Begin Javascript Scrolling Text Box"),
        QStringLiteral("var id,pause=0,position=0;"),
        QStringLiteral("function ") + func + QStringLiteral("  {"),
        kIndent + QStringLiteral("var a,b,msg=\"") + ScriptStringText(options.message) +
            QStringLiteral("\";"),
        kIndent + QStringLiteral("a= (100/msg.length)+1;"),
        kIndent + QStringLiteral("for (b=0;b<=a;b++) msg+=\"  \"+msg;"),
        kIndent + QStringLiteral("document.") + form +
            QStringLiteral(".scroller.value=msg.substring(position,position+100);"),
        kIndent + QStringLiteral("if(position++==200) position=0;"),
        kIndent + QStringLiteral("id=setTimeout(\"") + func + QStringLiteral("\",150);"),
        QStringLiteral("}"),
        QStringLiteral("//  End of Javascript Scrolling Text Box -->"),
    };
    // The form is written before the function is called, because the function assigns to the
    // form's scroller field at once.
    const QStringList part = {
        upper ? QStringLiteral("<!-- Begin Javascript Scrolling Text Box Form Tags")
              : QStringLiteral("<!-- Begin Javascript Scrolling Text Box From Tags"),
        QStringLiteral("document.write('") + InTagCase(QStringLiteral("<form name=\""), tagCase) +
            form + QStringLiteral("\">')"),
        QStringLiteral("document.write('") + kIndent +
            (upper ? QStringLiteral("<INPUT NAME=\"scroller\" VALUE=\"\" SIZE=\"50\">")
                   : QStringLiteral("<input name=\"scroller\" value=\"\" size=\"50\">")) +
            QStringLiteral("')"),
        QStringLiteral("document.write('") + InTagCase(QStringLiteral("</form>"), tagCase) +
            QStringLiteral("')"),
        func,
        QStringLiteral("//  End of Javascript Scrolling Text Box -->"),
    };
    return {ScriptElement(body, part, tagCase), QString()};
}

QString BuildClockScript(const ClockOptions &options, TagCase tagCase) {
    const QString form = Name(QStringLiteral("form"), options.formNumber, QString());
    const QString stop =
        Name(QStringLiteral("StopClock"), options.stopNumber, QStringLiteral("()"));
    const QString start =
        Name(QStringLiteral("StartClock"), options.startNumber, QStringLiteral("()"));
    const QString show =
        Name(QStringLiteral("ShowClock"), options.showNumber, QStringLiteral("()"));
    const QString b16(16, u' ');
    // The start function clears a running timer before it calls the show function, which then sets
    // itself up again every second; without that, a second start would leave two timers going. At
    // 15:04:09 the box reads 3:04:09 P.M., the zeros being added by the tests for values under 10.
    const QStringList body = {
        QStringLiteral("<!-- Begin Javascript TextBox Clock"),
        QStringLiteral("var timerID = null;timerRunning = false"),
        QStringLiteral("function ") + stop + QStringLiteral(" {"),
        kIndent + QStringLiteral("if(timerRunning)"),
        b16 + QStringLiteral("clearTimeout(timerID)"),
        kIndent + QStringLiteral("timerRunning=false"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("function ") + start + QStringLiteral("  {"),
        kIndent + stop,
        kIndent + show,
        QStringLiteral("}"),
        QString(),
        QStringLiteral("function ") + show + QStringLiteral("  {"),
        kIndent + QStringLiteral("var now = new Date()"),
        kIndent + QStringLiteral("var hours = now.getHours()"),
        kIndent + QStringLiteral("var minutes = now.getMinutes()"),
        kIndent + QStringLiteral("var seconds = now.getSeconds()"),
        kIndent + QStringLiteral("var timeValue = \"\" + ((hours > 12) ? hours - 12 : hours)"),
        kIndent + QStringLiteral("timeValue  += ((minutes < 10) ? \":0\" : \":\") + minutes"),
        kIndent + QStringLiteral("timeValue  += ((seconds < 10) ? \":0\" : \":\") + seconds"),
        kIndent + QStringLiteral("timeValue  += (hours >= 12) ? \" P.M.\" : \" A.M.\""),
        kIndent + QStringLiteral("document.") + form + QStringLiteral(".face.value = timeValue"),
        kIndent + QStringLiteral("timerID = setTimeout(\"") + show + QStringLiteral("\",1000)"),
        kIndent + QStringLiteral("timerRunning = true"),
        QStringLiteral("}"),
        QStringLiteral("//  End of Javascript TextBox Clock -->"),
    };
    // The field must be called face, the name the show function assigns to, and must exist before
    // the start call below it.
    const QStringList part = {
        QStringLiteral("<!-- Begin Javascript TextBox Clock Form Tags"),
        QStringLiteral("document.write('") + InTagCase(QStringLiteral("<form name=\""), tagCase) +
            form + QStringLiteral("\" onSubmit=\"0\">')"),
        QStringLiteral("document.write('") + kIndent +
            (tagCase == TagCase::Upper
                 ? QStringLiteral("<INPUT TYPE=\"text\" NAME=\"face\" VALUE=\"\" SIZE=\"14\">")
                 : QStringLiteral("<input type=\"text\" name=\"face\" value=\"\" size=\"14\">")) +
            QStringLiteral("')"),
        QStringLiteral("document.write('") + InTagCase(QStringLiteral("</form>"), tagCase) +
            QStringLiteral("')"),
        start,
        QStringLiteral("//  End of Javascript TextBox Clock-->"),
    };
    return ScriptElement(body, part, tagCase);
}

} // namespace tarvane
