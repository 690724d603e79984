// The prototype text view in the side-by-side comparison (compare_editors.sh): like
// BarePlainText, it opens the page named on its command line, shows it with its tags
// coloured in a maximised window and waits in the event loop.
//
//     TextViewPage page.html

#include "TextView.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: TextViewPage page.html\n");
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TextViewPage - ") + args.front());
    auto *view = new tarvane::textview::TextView(&window);
    if (!view->load(args.front())) {
        std::fprintf(stderr, "TextViewPage: cannot read %s\n", qPrintable(args.front()));
        return 1;
    }
    window.setCentralWidget(view);
    window.resize(1200, 800);
    window.showMaximized();
    view->setFocus();
    return app.exec();
}
