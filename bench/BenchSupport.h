#pragma once
// What every benchmark program of the editor shares: reading the process's memory
// figures and running the benchmarks offscreen with a settings file of their own.

#include "app/MainFrame.h"
#include "core/SettingsStore.h"
#include "editor/ColoringState.h"
#include "editor/DocumentWindow.h"
#include "editor/RichTextBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace tarvane::bench {

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
inline long StatusKb(const char *key) {
    FILE *file = std::fopen("/proc/self/status", "r");
    char line[256];
    long value = -1;
    while (file && std::fgets(line, sizeof line, file))
        if (!std::strncmp(line, key, std::strlen(key)))
            value = std::atol(line + std::strlen(key) + 1);
    if (file)
        std::fclose(file);
    return value;
}

// The longest time the event loop went without running between start() and stop(): how
// long the window did not answer. A timer ticks every intervalMs; each tick and stop()
// measure the gap since the one before.
class StallWatch {
public:
    explicit StallWatch(int intervalMs = 10) {
        ticker_.setInterval(intervalMs);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { mark(); });
    }
    void start() {
        sinceTick_.start();
        ticker_.start();
    }
    // Counts the gap up to now (the work ran without events until here) and goes on.
    void mark() { longestMs_ = std::max(longestMs_, sinceTick_.restart()); }
    void stop() {
        mark();
        ticker_.stop();
    }
    qint64 longestMs() const { return longestMs_; }

private:
    QTimer ticker_;
    QElapsedTimer sinceTick_;
    qint64 longestMs_ = 0;
};

// The main frame the benchmarks open their documents in, 1200x800 and shown.
inline MainFrame &Frame1200x800() {
    static MainFrame *frame = [] {
        auto *f = new MainFrame;
        f->resize(1200, 800);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }();
    return *frame;
}

// The coloured view with tags coloured on opening; autoUpdate: recolouring while typing
// (whose size warning would then ask to be read on a large page).
inline void UseColoring(bool autoUpdate) {
    ColoringState &s = Coloring();
    s.ColoredView = true;
    s.AutoOpen = true;
    s.AutoUpdate = autoUpdate;
}

// The window's pending events run and its text painted now.
inline void Paint(DocumentWindow *window) {
    QCoreApplication::processEvents();
    window->txtHtml()->ViewArea()->repaint();
}

// A key pressed and released on widget, as the keyboard sends it.
inline void TypeKey(QWidget *widget, Qt::Key key, const QString &text) {
    while (widget->focusProxy()) // the widget inside that takes the keys
        widget = widget->focusProxy();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Runs the benchmarks named on the command line in an offscreen application whose
// settings live in a temporary folder; `prepare` runs before any timing.
inline int RunOffscreenBenchmarks(int argc, char **argv,
                                  const std::function<void()> &prepare = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("TARVANE_CONFIG_DIR", config.path().toUtf8());
    SetSettingsFile(config.filePath(QStringLiteral("settings.ini")));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tarvane::bench
