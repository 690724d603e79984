/*
 * Holds one text with its caption, file format and changed flag, and signals when one of these
 * takes a different value. A long line may be split over several blocks for display; ForEachLine
 * and lineCount join the parts again, so lines of the text should be read and counted through
 * them, not by blocks.
 */
#include "editor/Document.h"

#include "editor/PartBreaks.h"
#include "editor/StandIns.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

namespace tarvane {

Document::Document(QObject *parent) : QObject(parent), text_(new QTextDocument(this)) {
    // The layout a plain text box needs of the document it shows.
    text_->setDocumentLayout(new QPlainTextDocumentLayout(text_));
    // The bool adds 1 for each report, so replacing five characters by three counts as one edit.
    connect(text_, &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) { edits_ += removed > 0 || added > 0; });
}

Document::~Document() = default;

void Document::setCaption(const QString &caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    emit captionChanged();
}

bool Document::hasFile() const {
    // The first eight characters decide, in any case: "Untitled2" has no file, "index.html" has
    // one.
    return caption_.left(8).toUpper() != QLatin1String("UNTITLED");
}

void Document::setFormat(const TextFileFormat &format) {
    if (format_ == format)
        return;
    format_ = format;
    emit formatChanged();
}

void Document::setChanged(bool changed) {
    if (changed_ == changed)
        return;
    changed_ = changed;
    emit changedChanged();
}

void Document::ForEachLine(const std::function<bool(QStringView line)> &visit) const {
    const bool parts = HasPartBreaks(text_);
    for (QTextBlock block = text_->begin(); block.isValid(); block = block.next()) {
        QString line = block.text();
        // A line shown in parts is one line of the text.
        while (parts && ContinuesLine(block.next())) {
            // Moves the outer loop's block as well, so a joined part is not visited again as a
            // line.
            block = block.next();
            line += block.text();
        }
        for (qsizetype i = 0; i < line.size(); ++i) {
            // Reading through as_const keeps the string from detaching; only a character that
            // differs is written.
            const char16_t c = std::as_const(line)[i].unicode();
            if (const char16_t t = TextCharacterOf(c); t != c)
                line[i] = QChar(t);
        }
        // The view is of a string local to this pass, so visit must copy what it wants to keep;
        // returning false ends the walk.
        if (!visit(line))
            return;
    }
}

int Document::lineCount() const {
    int parts = 0;
    if (HasPartBreaks(text_))
        for (QTextBlock block = text_->begin(); block.isValid(); block = block.next())
            parts += ContinuesLine(block);
    // Ten blocks of which three continue a line make seven lines.
    return text_->blockCount() - parts;
}

} // namespace tarvane
