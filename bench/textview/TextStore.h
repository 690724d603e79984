#pragma once
// The text of a document kept compactly: UTF-8 in blocks of about 16 kB, each knowing how
// many UTF-16 characters and line breaks it holds, so that positions stay characters as
// Qt's text widgets count them (UTF-16 units, a line break one character) while the text
// takes a byte per ASCII character. A position or a line is found through the blocks'
// running totals (worked out again after an edit from the block it changed) and a scan of
// one block.
//
// The text always holds valid UTF-8 with '\n' for line breaks. A position inside a
// character of two UTF-16 units (a surrogate pair) counts as the position before it.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace tarvane::textview {

class TextStore {
public:
    TextStore();

    // Appends bytes that are valid UTF-8 with '\n' line breaks (as the loader makes them).
    void append(const char *utf8, std::size_t n);
    void clear();

    int length() const;    // UTF-16 characters
    int lineCount() const; // line breaks + 1
    int lineStart(int line) const;
    int lineLength(int line) const; // without its line break
    int lineOf(int pos) const;
    // pos, or the position after the character pos is inside of.
    int alignUp(int pos) const;

    QString text(int pos, int length) const;
    QString lineText(int line) const { return text(lineStart(line), lineLength(line)); }
    // Replaces [pos, pos + removed) by text (a lone surrogate becomes U+FFFD).
    void replace(int pos, int removed, QStringView text);

    // Calls visit(line, length) for each line from firstLine on (count lines) that is more
    // than minLength characters long, in one pass over the text.
    template <typename Visit> void forEachLongLine(int firstLine, int count, int minLength, Visit visit) const;

    std::size_t byteSize() const;
    std::size_t blockCount() const { return blocks_.size(); }
    // The bytes the store holds in its heap blocks (capacity included).
    std::size_t heapBytes() const;

    static constexpr std::size_t kBlockBytes = 16 * 1024;    // a block when made
    static constexpr std::size_t kMaxBlockBytes = 32 * 1024; // split above this

    // UTF-16 units and line breaks in UTF-8 bytes.
    static int countUnits(const char *p, std::size_t n);
    static int countBreaks(const char *p, std::size_t n);

private:
    struct Block {
        std::string bytes;
        int units = 0;
        int breaks = 0;
    };
    struct Place {
        int block;
        std::size_t offset; // in the block's bytes
    };

    void updateTotals() const;
    void changedFrom(int block) const;
    Place locate(int pos) const;        // the block and byte of a position
    Place locateLine(int line) const;   // where a line starts
    int unitsBefore(int block, std::size_t offset) const;
    void splitIfLarge(int block);
    void recount(Block &b);

    std::vector<Block> blocks_;
    // unitStarts_[i], breakStarts_[i]: the characters and breaks before block i, valid for
    // the first validTotals_ blocks.
    mutable std::vector<int> unitStarts_, breakStarts_;
    mutable int validTotals_ = 0;
    int length_ = 0;
    int breaks_ = 0;
};

template <typename Visit>
void TextStore::forEachLongLine(int firstLine, int count, int minLength, Visit visit) const {
    if (count <= 0)
        return;
    Place at = locateLine(firstLine);
    int line = firstLine;
    const int last = firstLine + count - 1;
    std::size_t lineBytes = 0;
    for (int b = at.block; b < int(blocks_.size()); ++b) {
        const std::string &bytes = blocks_[std::size_t(b)].bytes;
        std::size_t p = b == at.block ? at.offset : 0;
        while (p < bytes.size()) {
            const void *nl = std::memchr(bytes.data() + p, '\n', bytes.size() - p);
            const std::size_t end = nl ? std::size_t(static_cast<const char *>(nl) - bytes.data())
                                       : bytes.size();
            lineBytes += end - p;
            if (!nl)
                break;
            // a line never has more characters than bytes
            if (lineBytes > std::size_t(minLength)) {
                const int length = lineLength(line);
                if (length > minLength)
                    visit(line, length);
            }
            if (++line > last)
                return;
            lineBytes = 0;
            p = end + 1;
        }
    }
    if (lineBytes > std::size_t(minLength)) { // the last line
        const int length = lineLength(line);
        if (length > minLength)
            visit(line, length);
    }
}

} // namespace tarvane::textview
