/*
 * Keeps one handler for the whole program and passes each report to it, or to the log while none
 * is set. The handler is created on first use, so calls during static initialisation work too.
 */
#include "platform/Unscripted.h"

#include <QtGlobal>

namespace tarvane {

namespace {
UnscriptedHandler &Handler() {
    static UnscriptedHandler handler;
    return handler;
}
} // namespace

void ReportUnscripted(const QString &what) {
    if (Handler())
        Handler()(what);
    else
        qCritical("Unscripted: %s", qPrintable(what));
}

UnscriptedHandler SetUnscriptedHandler(UnscriptedHandler handler) {
    UnscriptedHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

} // namespace tarvane
