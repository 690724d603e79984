/*
 * Checks the generators of two page scripts, a scrolling text box and a clock, and the search for
 * names that are still free in a document. ScriptNames scans the document and hands out options
 * with free numbers; the Build functions turn those options into script text. Scrolling() and
 * Clock() spell out the expected scripts on their own, so generator and test must agree character
 * by character. Feeding a built script back into the scan shows that a second copy gets new names.
 */
#include "core/JavaScripts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Puts CRLF between the lines but none after the last, so the expected scripts end right after the
// closing tag.
QString Lines(const QStringList &lines) {
    return lines.join("\r\n");
}

const QString b8(8, u' ');
const QString b16(16, u' ');

// The func argument includes its parentheses, as in "scrolling_text1()", because the same text
// serves as function header, timer string and call. The message is placed as it is, so a caller
// whose message needs escaping must pass the escaped form.
QString Scrolling(const QString &message, const QString &form, const QString &func, bool upper) {
    return Lines({
        upper ? "<SCRIPT LANGUAGE=\"Javascript\">" : "<script language=\"Javascript\">",
        "",
        "<!-- Begin Javascript Scrolling Text Box",
        "var id,pause=0,position=0;",
        "function " + func + "  {",
        b8 + "var a,b,msg=\"" + message + "\";",
        b8 + "a= (100/msg.length)+1;",
        b8 + "for (b=0;b<=a;b++) msg+=\"  \"+msg;",
        b8 + "document." + form + ".scroller.value=msg.substring(position,position+100);",
        b8 + "if(position++==200) position=0;",
        b8 + "id=setTimeout(\"" + func + "\",150);",
        "}",
        "//  End of Javascript Scrolling Text Box -->",
        "",
        upper ? "<!-- Begin Javascript Scrolling Text Box Form Tags"
              : "<!-- Begin Javascript Scrolling Text Box From Tags",
        upper ? "document.write('<FORM NAME=\"" + form + "\">')"
              : "document.write('<form name=\"" + form + "\">')",
        upper ? "document.write('        <INPUT NAME=\"scroller\" VALUE=\"\" SIZE=\"50\">')"
              : "document.write('        <input name=\"scroller\" value=\"\" size=\"50\">')",
        upper ? "document.write('</FORM>')" : "document.write('</form>')",
        func,
        "//  End of Javascript Scrolling Text Box -->",
        "",
        upper ? "</SCRIPT>" : "</script>",
    });
}

// Stop, start and show are numbered separately because the generator picks each number on its own.
// The upper flag changes the HTML tags; the function names keep their mixed case.
QString Clock(const QString &form, int stop, int start, int show, bool upper) {
    const QString Stop = QString("StopClock%1()").arg(stop);
    const QString Start = QString("StartClock%1()").arg(start);
    const QString Show = QString("ShowClock%1()").arg(show);
    return Lines({
        upper ? "<SCRIPT LANGUAGE=\"Javascript\">" : "<script language=\"Javascript\">",
        "",
        "<!-- Begin Javascript TextBox Clock",
        "var timerID = null;timerRunning = false",
        "function " + Stop + " {",
        b8 + "if(timerRunning)",
        b16 + "clearTimeout(timerID)",
        b8 + "timerRunning=false",
        "}",
        "",
        "function " + Start + "  {",
        b8 + Stop,
        b8 + Show,
        "}",
        "",
        "function " + Show + "  {",
        b8 + "var now = new Date()",
        b8 + "var hours = now.getHours()",
        b8 + "var minutes = now.getMinutes()",
        b8 + "var seconds = now.getSeconds()",
        b8 + "var timeValue = \"\" + ((hours > 12) ? hours - 12 : hours)",
        b8 + "timeValue  += ((minutes < 10) ? \":0\" : \":\") + minutes",
        b8 + "timeValue  += ((seconds < 10) ? \":0\" : \":\") + seconds",
        b8 + "timeValue  += (hours >= 12) ? \" P.M.\" : \" A.M.\"",
        b8 + "document." + form + ".face.value = timeValue",
        b8 + "timerID = setTimeout(\"" + Show + "\",1000)",
        b8 + "timerRunning = true",
        "}",
        "//  End of Javascript TextBox Clock -->",
        "",
        "<!-- Begin Javascript TextBox Clock Form Tags",
        upper ? "document.write('<FORM NAME=\"" + form + "\" onSubmit=\"0\">')"
              : "document.write('<form name=\"" + form + "\" onSubmit=\"0\">')",
        upper
            ? "document.write('        <INPUT TYPE=\"text\" NAME=\"face\" VALUE=\"\" SIZE=\"14\">')"
            : "document.write('        <input type=\"text\" name=\"face\" value=\"\" "
              "size=\"14\">')",
        upper ? "document.write('</FORM>')" : "document.write('</form>')",
        Start,
        "//  End of Javascript TextBox Clock-->",
        "",
        upper ? "</SCRIPT>" : "</script>",
    });
}

// Takes the path a real insertion would: scan the document first, then ask for options. Asking
// before the scan would give number 1 whatever the document holds.
ScrollingTextOptions ScrollingFor(const QString &message, const QString &document) {
    ScriptNames names;
    names.scan(document);
    return names.scrollingText(message);
}

ClockOptions ClockFor(const QString &document) {
    ScriptNames names;
    names.scan(document);
    return names.clock();
}

TEST(FreeNameNumber, SmallestNumberNotFoundInAnyCase) {
    struct Case {
        const char *document, *prefix, *suffix;
        int number;
    };
    // A number counts as used when prefix, number and suffix occur together anywhere, whatever the
    // case, and the smallest unused one from 1 up is taken. Gaps are filled, so "form2" alone
    // gives 1. With an empty suffix "form12" also contains "form1", which makes 2 the first free
    // number; with "()" required, "scrolling_text12()" leaves 1 free. A leading zero, as in
    // "form01", does not match "form1".
    const Case cases[] = {
        {"", "form", "", 1},
        {"<form name=\"form1\">", "form", "", 2},
        {"FORM1 Form2 form3", "form", "", 4},
        {"form2", "form", "", 1},
        {"platform1", "form", "", 2}, // inside a longer word too
        {"scrolling_text1()", "scrolling_text", "()", 2},
        {"scrolling_text1", "scrolling_text", "()", 1}, // the suffix must follow
        {"StopClock1() STOPCLOCK2()", "StopClock", "()", 3},
        {"form12", "form", "", 2},                         // "form1" is inside it
        {"scrolling_text12()", "scrolling_text", "()", 1}, // "scrolling_text1()" is not
        {"form01 form0", "form", "", 1},
        {"form1form2", "form", "", 3},
        {"xform1\r\nform2 FoRm3", "form", "", 4},
        {"form 1", "form", "", 1},
        {"1form", "form", "", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FreeNameNumber(QString(c.document), c.prefix, c.suffix), c.number) << c.document;
}

TEST(NameNumbers, ScanningLineByLineFindsWhatTheWholeTextHolds) {
    const QString document = "<form name=\"form1\">\r\nscrolling_text1()\r\n"
                             "StopClock2() form3 showclock1()\r\nclock4";
    // Results of several scans add up in one object. Splitting at line breaks loses nothing here,
    // since none of the names runs across one.
    ScriptNames whole, lines;
    whole.scan(document);
    for (const QString &line : document.split("\r\n"))
        lines.scan(line);
    for (const ScriptNames *names : {&whole, &lines}) {
        const ScrollingTextOptions scrolling = names->scrollingText("m");
        // form1 and form3 are taken, so the gap at 2 is used.
        EXPECT_EQ(scrolling.formNumber, 2);
        EXPECT_EQ(scrolling.functionNumber, 2);
        const ClockOptions clock = names->clock();
        // form1, clock2 inside "StopClock2()", form3, clock4: the first free is 5.
        EXPECT_EQ(clock.formNumber, 5);
        // Only StopClock2() is in the text, so stop number 1 is free, and no start function exists
        // at all. "showclock1()" does take show number 1, because case is ignored.
        EXPECT_EQ(clock.stopNumber, 1);
        EXPECT_EQ(clock.startNumber, 1);
        EXPECT_EQ(clock.showNumber, 2);
    }
    NameNumbers numbers(std::vector<NameNumbers::Pattern>{{"form", ""}});
    // Thirteen digits are more than a 32-bit int can hold. Since the suffix is empty, each leading
    // run of digits is a match in itself, and the checks ask for the runs of one and of nine
    // digits. The long number must not hide that 1 is taken and 2 is free.
    numbers.scan(u"form1234567890123");
    EXPECT_TRUE(numbers.used(0, 1));
    EXPECT_TRUE(numbers.used(0, 123456789));
    EXPECT_EQ(numbers.freeNumber(0), 2);
}

TEST(BuildScrollingTextScript, RefusalsInTheirOrder) {
    struct Case {
        const char *message;
        // Expected text of the refusal; the script has to be empty whenever there is one.
        QString refusal;
    };
    const QString empty = "You have not entered a message.\r\nPlease do so.";
    // The message ends up inside a double-quoted string of the script, which a quote character
    // would close early.
    const QString quote =
        "Using the \" character in your message may cause a Javascript error.  Please change it.";
    const QString shortText = "Using a message of less than 10 characters may cause a Javascript "
                              "error.  Please change your message.";
    // The first failing check decides. A lone quote is also shorter than 10 characters, yet it
    // gets the quote text; nine characters are still too short.
    const Case cases[] = {
        {"", empty},
        {"\"", quote}, // the quote is checked before the length
        {"Say \"hi\" now", quote},
        {"Hello", shortText},
        {"123456789", shortText},
    };
    for (const Case &c : cases) {
        ScrollingTextOptions options;
        options.message = c.message;
        for (TagCase tagCase : {TagCase::Lower, TagCase::Upper}) {
            const ScriptText built = BuildScrollingTextScript(options, tagCase);
            EXPECT_EQ(built.refusal, c.refusal) << c.message;
            EXPECT_EQ(built.script, "") << c.message;
        }
    }
    EXPECT_EQ(kScriptRefusalTitle, "Javascript error");
}

TEST(BuildScrollingTextScript, WholeScriptInBothCasesAndNumberedAfterTheFirst) {
    // An empty document leaves every name free, so the box gets form1 and scrolling_text1().
    ScrollingTextOptions options = ScrollingFor("Hello there", "");
    const ScriptText lower = BuildScrollingTextScript(options, TagCase::Lower);
    EXPECT_EQ(lower.refusal, "");
    EXPECT_EQ(lower.script, Scrolling("Hello there", "form1", "scrolling_text1()", false));
    EXPECT_EQ(BuildScrollingTextScript(options, TagCase::Upper).script,
              Scrolling("Hello there", "form1", "scrolling_text1()", true));
    // Ten characters exactly are accepted; a single quote is written unchanged.
    options.message = "It's fine!";
    EXPECT_EQ(BuildScrollingTextScript(options, TagCase::Lower).script,
              Scrolling("It's fine!", "form1", "scrolling_text1()", false));
    // The second box in the same document takes the next names.
    options = ScrollingFor("Second message", "<p>\r\n" + lower.script + "\r\n");
    // The scanned document holds the first script in lower case and this one is built in upper
    // case; the search ignores case, so the names still move on to 2.
    EXPECT_EQ(BuildScrollingTextScript(options, TagCase::Upper).script,
              Scrolling("Second message", "form2", "scrolling_text2()", true));
}

// The message lives in a script string inside an HTML page, so it has to survive both readers. A
// backslash is doubled, or "\n" in "C:\new" would turn into a line break. The "</" of a closing
// tag becomes "<\/", which the script reads as the same characters.
TEST(BuildScrollingTextScript, TheBoxShowsBackslashesAndClosingTagsAsTyped) {
    ScrollingTextOptions options;
    options.message = R"(C:\new </script> folder)";
    const QString script = BuildScrollingTextScript(options, TagCase::Lower).script;
    EXPECT_EQ(script,
              Scrolling(R"(C:\\new <\/script> folder)", "form1", "scrolling_text1()", false));
    // An HTML parser ends the script at the first closing tag it meets, so only the real one at
    // the end may remain.
    EXPECT_EQ(script.count("</script>", Qt::CaseInsensitive), 1);
}

TEST(BuildClockScript, WholeScriptInBothCasesAndNumberedAfterTheFirst) {
    // Default options stand for a first clock, with every number at 1.
    const QString lower = BuildClockScript({}, TagCase::Lower);
    EXPECT_EQ(lower, Clock("form1", 1, 1, 1, false));
    EXPECT_EQ(BuildClockScript({}, TagCase::Upper), Clock("form1", 1, 1, 1, true));
    // The first clock's own text is scanned here, and all four names move on to 2 together.
    EXPECT_EQ(BuildClockScript(ClockFor(lower), TagCase::Lower), Clock("form2", 2, 2, 2, false));
}

TEST(BuildClockScript, NamesAreFoundIndependentlyAndTheFormClashesWithNoOtherForm) {
    struct Case {
        const char *document;
        const char *form;
        int stop, start, show;
    };
    // The form number has to be free both as "form" and as "clock" followed by that number.
    // "startclock1() startclock2()" contains clock1 and clock2, so the form becomes form3,
    // although no form exists; the start function becomes 3 as well, while stop and show stay at
    // 1. In "clock1 form2" the two kinds together use up 1 and 2, and the functions are untouched
    // because a bare "clock1" is none of their names.
    const Case cases[] = {
        // After a scrolling text box the clock's form does not take the box's "form1".
        {"<form name=\"form1\"> scrolling_text1()", "form2", 1, 1, 1},
        {"startclock1() startclock2()", "form3", 1, 3, 1}, // "clock1", "clock2" inside them
        {"ShowClock1()", "form2", 1, 1, 2},
        {"clock1 form2", "form3", 1, 1, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BuildClockScript(ClockFor(c.document), TagCase::Lower),
                  Clock(c.form, c.stop, c.start, c.show, false))
            << c.document;
    }
}

} // namespace
} // namespace tarvane
