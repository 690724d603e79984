#pragma once
// A document: its text, the caption it goes by (its file's path, or "Untitled:n"), how its
// file is written, whether it has changes not yet saved, and the marks the automatic tag
// colouring keeps for it. A document window shows one; the frame's panels, bars and menus
// follow its signals rather than being told.
//
// The text is a QTextDocument that the document owns and its window's text box shows; the
// box keeps the colours. Code that only reads the text (a snapshot, a search of all files)
// goes through the document and never needs the widget.

#include "core/TextFile.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <functional>

class QTextDocument;

namespace tarvane {

// What the automatic tag colouring remembers of a document between keys and clicks.
struct ColoringMarks {
    bool LineEdited = false;   // the caret's line was typed on since it was coloured
    bool TextChanged = false;  // the text changed since the colouring last looked
    bool SkipNextClick = true; // the next click is not taken as leaving a line
    int ClickPosition = 0;     // where the last press put the caret; -1: a right press
};

class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    // The text, shown and edited by the window's text box.
    QTextDocument *text() const { return text_; }

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    // Whether the document has a file: its caption does not begin with "UNTITLED".
    bool hasFile() const;
    // The file's path, or "" for an untitled document.
    QString filePath() const { return hasFile() ? caption_ : QString(); }

    // How the file is written: character set, byte-order mark, line ends.
    const TextFileFormat &format() const { return format_; }
    void setFormat(const TextFileFormat &format);

    // Whether the text has changes since it was read or saved.
    bool isChanged() const { return changed_; }
    void setChanged(bool changed);

    ColoringMarks coloring;

    // The text line by line, in order, each without its line break and with every character
    // as the text holds it; a line shown in parts (editor/PartBreaks.h) comes whole. No copy
    // of the whole text is made. The visit returns false to stop.
    void ForEachLine(const std::function<bool(QStringView line)> &visit) const;
    int lineCount() const; // lines of the text, not of the parts shown

    // The text from `from` on, in pieces of at most maxPiece characters, read where the
    // document keeps them: nothing is copied. Pieces are the document's own characters
    // (turn them into text with ToTextInPlace, editor/StandIns.h). The visit returns false
    // to stop; the result is the position after the last piece visited. A piece lives
    // until the text next changes.
    int ForEachStoredPiece(int from, int maxPiece,
                           const std::function<bool(QStringView piece)> &visit) const;
    // The number of characters of the text (a line break counts one).
    int length() const;
    // Changes with every edit of the text.
    quint64 revision() const { return edits_; }

signals:
    void captionChanged();
    void formatChanged();
    // The changed mark was set or cleared.
    void changedChanged();

private:
    QTextDocument *text_;
    QString caption_;
    TextFileFormat format_;
    bool changed_ = false;
    quint64 edits_ = 0;
};

} // namespace tarvane
