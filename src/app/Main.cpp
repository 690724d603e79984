#include "app/Main.h"

#include <QApplication>

namespace tarvane {

int Main(int argc, char **argv) {
    QApplication app(argc, argv);
    return 0;
}

} // namespace tarvane
