#include "core/JavaScripts.h"

#include "core/TextHelpers.h"

#include <QStringList>

namespace tarvane {

namespace {

const QString kIndent(8, u' ');

bool Occurs(QStringView document, const QString &name) {
    return document.contains(name, Qt::CaseInsensitive);
}

QString Name(const QString &prefix, int number, const QString &suffix) {
    return prefix + QString::number(number) + suffix;
}

// The script element around the body and the form part, each followed by an empty line.
QString ScriptElement(const QStringList &body, const QStringList &form, TagCase tagCase) {
    return InTagCase(QStringLiteral("<script language=\""), tagCase) +
           QStringLiteral("Javascript\">") + NewLine + NewLine + body.join(NewLine) + NewLine +
           NewLine + form.join(NewLine) + NewLine + NewLine +
           InTagCase(QStringLiteral("</script>"), tagCase);
}

// The message inside a double-quoted string of a script inside a script element.
QString ScriptStringText(QString message) {
    message.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    message.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    return message;
}

QString ScrollingRefusal(const QString &message) {
    if (message.isEmpty())
        return QStringLiteral("You have not entered a message.") + NewLine +
               QStringLiteral("Please do so.");
    if (message.contains(QLatin1Char('"')))
        return QStringLiteral("Using the \" character in your message may cause a Javascript "
                              "error.  Please change it.");
    if (message.size() < 10)
        return QStringLiteral("Using a message of less than 10 characters may cause a "
                              "Javascript error.  Please change your message.");
    return {};
}

} // namespace

int FreeNameNumber(QStringView document, const QString &prefix, const QString &suffix) {
    int number = 1;
    while (Occurs(document, Name(prefix, number, suffix)))
        ++number;
    return number;
}

ScriptText BuildScrollingTextScript(const ScrollingTextOptions &options, TagCase tagCase) {
    const QString refusal = ScrollingRefusal(options.message);
    if (!refusal.isEmpty())
        return {QString(), refusal};
    const bool upper = tagCase == TagCase::Upper;
    const QString form =
        Name(QStringLiteral("form"),
             FreeNameNumber(options.document, QStringLiteral("form"), QString()), QString());
    const QString func = Name(
        QStringLiteral("scrolling_text"),
        FreeNameNumber(options.document, QStringLiteral("scrolling_text"), QStringLiteral("()")),
        QStringLiteral("()"));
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
    const QStringView document = options.document;
    int formNumber = 1;
    while (Occurs(document, Name(QStringLiteral("clock"), formNumber, QString())) ||
           Occurs(document, Name(QStringLiteral("form"), formNumber, QString())))
        ++formNumber;
    const QString form = Name(QStringLiteral("form"), formNumber, QString());
    const auto function = [&](const char *prefix) {
        const QString name = QString::fromLatin1(prefix);
        return Name(name, FreeNameNumber(document, name, QStringLiteral("()")),
                    QStringLiteral("()"));
    };
    const QString stop = function("StopClock");
    const QString start = function("StartClock");
    const QString show = function("ShowClock");
    const QString b16(16, u' ');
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
