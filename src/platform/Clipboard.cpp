/*
 * Reads and writes text through one replaceable service. Clipboard() gives the installed service
 * or else a Qt one built on first use, and the base class converts line ends before its protected
 * Put methods pass the text to QClipboard.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvane {

namespace {
ClipboardService *installedService = nullptr;
}

QString ClipboardService::ClipboardLineEnds(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // "a\r\nb" becomes "a\nb", while a "\r" that ends the text has nothing after it and is
        // kept.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // the "\n" that follows stands for both
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            out += u'\n';
        else
            out += c;
    }
    return out;
}

QString QtClipboardService::Text() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

bool QtClipboardService::HasSelection() {
    return QGuiApplication::clipboard()->supportsSelection();
}

void QtClipboardService::PutText(const QString &text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void QtClipboardService::PutSelectionText(const QString &text) {
    // Without a primary selection the text is dropped, and the ordinary clipboard stays as it was.
    if (HasSelection())
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

ClipboardService &Clipboard() {
    if (installedService)
        return *installedService;
    static QtClipboardService qtService;
    return qtService;
}

void SetClipboardService(ClipboardService *service) {
    installedService = service;
}

ClipboardService *InstalledClipboardService() {
    return installedService;
}

} // namespace tarvane
