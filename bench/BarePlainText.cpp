// The floor of the side-by-side comparison (compare_editors.sh): the least a Qt program
// can do to show an HTML page as text. It reads the file named on its command line as
// UTF-8, puts it into a QPlainTextEdit in the system's fixed font, shows the window
// maximised and waits in the event loop, as an editor does once the page is shown.
//
//     BarePlainText [--wrap-anywhere] page.html
//
// --wrap-anywhere lets lines break between any two characters (QTextOption::WrapAnywhere)
// instead of only at word boundaries, which changes how long lines without spaces are
// laid out.

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTextOption>

#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);

    QString path;
    bool wrapAnywhere = false;
    const QStringList args = app.arguments().mid(1);
    for (const QString &arg : args) {
        if (arg == QLatin1String("--wrap-anywhere"))
            wrapAnywhere = true;
        else if (path.isEmpty())
            path = arg;
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "usage: BarePlainText [--wrap-anywhere] page.html\n");
        return 2;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "BarePlainText: cannot read %s\n", qPrintable(path));
        return 1;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(file.readAll());
    file.close();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("BarePlainText - ") + path);
    auto *edit = new QPlainTextEdit(&window);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (wrapAnywhere)
        edit->setWordWrapMode(QTextOption::WrapAnywhere);
    edit->setPlainText(text);
    text.clear(); // the box holds its own copy, as an editor would
    window.setCentralWidget(edit);
    window.resize(1200, 800);
    window.showMaximized();
    return app.exec();
}
