/*
 * Turns settings text into a list of classified lines, looks values up in it, edits it and joins
 * it into bytes again. Parsing cuts the raw bytes into lines and keeps each line's bytes beside
 * its kind and unescaped name, while values are decoded from those bytes on demand. Lookups go
 * through a lazily built index of line numbers, keyed by case-folded section and key. Whatever
 * inserts or removes lines must therefore move or drop that index in the same step. The escaping
 * and unescaping halves have to stay inverse to each other, since newly made lines are parsed
 * again like lines from a file.
 */
#include "core/SettingsFormat.h"

#include <QStringDecoder>
#include <algorithm>

namespace tarvane::settings_format {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs are trimmed, so every other character of a value is kept as written.
QStringView TrimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Half of a surrogate pair without its partner has no UTF-8 form and would be lost in toUtf8(), so
// it is written as a code escape. In high, high, low only the first is alone.
bool IsLoneSurrogate(QStringView text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

void AppendCodeEscape(QString &out, QChar c) {
    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

// Escapes that every name and value needs; false when `c` is written as it is.
bool AppendCommonEscape(QString &out, QStringView text, qsizetype i) {
    // The named escapes come before the range test, which would otherwise catch line feed,
    // carriage return and tab as codes below 0x20. A space counts only at either end: "a b" stays
    // as it is, " a" becomes "\sa".
    const QChar c = text[i];
    if (c == u'\\')
        out += u"\\\\";
    else if (c == u'\n')
        out += u"\\n";
    else if (c == u'\r')
        out += u"\\r";
    else if (c == u'\t')
        out += u"\\t";
    else if (c == u' ' && (i == 0 || i == text.size() - 1))
        out += u"\\s";
    else if (c.unicode() < 0x20 || c.unicode() == 0x7f || IsLoneSurrogate(text, i))
        AppendCodeEscape(out, c);
    else
        return false;
    return true;
}

QString Escape(QStringView text, bool isKey) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (AppendCommonEscape(out, text, i))
            continue;
        const QChar c = text[i];
        // A key begins its line, so one of these in first place would make the line read as a
        // comment or header. Further in they are harmless.
        const bool startsLikeSyntax = i == 0 && (c == u';' || c == u'#' || c == u'[');
        // An "=" anywhere in a key would end it early: "a=b" is written "a\=b".
        if (isKey && (c == u'=' || startsLikeSyntax))
            out += u'\\';
        out += c;
    }
    return out;
}

int HexValue(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The code of "\uXXXX" whose hexadecimal digits start at `from`, or -1.
int CodeEscapeAt(QStringView text, qsizetype from) {
    if (from + 4 > text.size())
        return -1;
    int code = 0;
    for (qsizetype i = from; i < from + 4; ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0)
            return -1;
        code = code * 16 + digit;
    }
    return code;
}

// Skips the character after each backslash, so in "a\=b=c" the result is 4, not 2. An escaped
// backslash uses up its own pair and leaves a following "=" as the separator.
qsizetype UnescapedEquals(QStringView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\')
            ++i;
        else if (line[i] == u'=')
            return i;
    }
    return -1;
}

// Line feeds, carriage returns and the pair of both end lines. Their bytes never occur
// inside a longer UTF-8 sequence, so the lines can be cut before they are decoded.
QList<QByteArray> SplitLines(const QByteArray &bytes) {
    QList<QByteArray> lines;
    lines.reserve(bytes.count('\n') + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.append(bytes.sliced(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        // After a CR LF pair `i` is already on the line feed, so the pair ends one line, not two.
        start = i + 1;
    }
    // Only text after the last break makes another line; "a\n" gives one line, not a second empty
    // one.
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

// A line's text; a U+FEFF at its start is a letter like any other.
// The line decoded into this thread's buffer, kept from line to line: a file of many lines
// is decoded without a string made for each.
QStringView DecodeLine(const QByteArray &raw) {
    thread_local QString buffer;
    // Stateless makes a sequence cut off at the line's end an error at once instead of holding it
    // back for a later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    if (buffer.size() < raw.size()) // a byte gives at most one character
        buffer.resize(raw.size());
    QChar *begin = buffer.data();
    const QChar *end = decoder.appendToBuffer(begin, raw);
    return QStringView(begin, end - begin); // good until the next line is decoded
}

bool IsBlankLine(const QByteArray &raw) {
    return std::all_of(raw.begin(), raw.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

// A "]" needs no escape, because only the last character of the trimmed line closes a header:
// "[a]]" names the section "a]".
QString EscapeName(QStringView text) {
    return Escape(text, false);
}
QString EscapeKey(QStringView text) {
    return Escape(text, true);
}
// An "=" may stand bare here, since the line is split at the first unescaped one: "k=a=b" holds
// "a=b".
QString EscapeValue(QStringView text) {
    return Escape(text, false);
}

QString Unescape(QStringView text) {
    if (!text.contains(u'\\'))
        return text.toString(); // most names and values: copied in one go
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash with nothing after it stands for itself.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        const int code = next == u'u' ? CodeEscapeAt(text, i + 1) : -1;
        if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else if (next == u't')
            out += u'\t';
        else if (next == u's')
            out += u' ';
        else if (code >= 0) {
            out += QChar(char16_t(code));
            // `i` is on the "u"; this moves it to the last digit and the loop steps past it.
            i += 4;
        } else
            out += next;
    }
    return out;
}

SettingsText::Line SettingsText::ParseLine(const QByteArray &raw) {
    Line line;
    line.raw = raw;
    // The view lies in the shared decoding buffer, so whatever is kept from it must be copied, as
    // Unescape() does, before another line is decoded.
    const QStringView text = TrimBlanks(DecodeLine(raw));
    if (text.isEmpty() || text.front() == u';' || text.front() == u'#')
        return line;
    if (text.front() == u'[') {
        // Text after the bracket, as in "[View] ; note", makes the header a broken one.
        const bool closed = text.size() >= 2 && text.back() == u']';
        line.kind = closed ? Kind::Header : Kind::BrokenHeader;
        if (closed)
            line.name = Unescape(TrimBlanks(text.sliced(1, text.size() - 2)));
    } else {
        const qsizetype equals = UnescapedEquals(text);
        if (equals < 0)
            return line;
        line.kind = Kind::Pair;
        // Trimming comes before unescaping; the other way round, a space written as "\s" would be
        // trimmed away.
        line.name = Unescape(TrimBlanks(text.first(equals)));
    }
    line.folded = line.name.toCaseFolded();
    return line;
}

// Repeats the trimming and splitting of ParseLine(), so name and value are cut at the same "=".
QString SettingsText::ValueOf(const Line &pair) {
    const QStringView text = TrimBlanks(DecodeLine(pair.raw));
    const qsizetype equals = UnescapedEquals(text);
    return equals < 0 ? QString() : Unescape(TrimBlanks(text.sliced(equals + 1)));
}

// Goes through ParseLine() so that a new line has the same fields as one read from a file.
SettingsText::Line SettingsText::PairLine(const QString &key, const QString &value) {
    return ParseLine((EscapeKey(key) + u'=' + EscapeValue(value)).toUtf8());
}

SettingsText::Line SettingsText::HeaderLine(const QString &section) {
    return ParseLine((u'[' + EscapeName(section) + u']').toUtf8());
}

SettingsText SettingsText::Parse(const QByteArray &bytes) {
    static const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
    SettingsText result;
    // Left in place, the mark would be the first line's first character and hide a "[" behind it.
    const QByteArray text = bytes.startsWith(byteOrderMark) ? bytes.sliced(3) : bytes;
    const QList<QByteArray> lines = SplitLines(text);
    result.lines_.reserve(lines.size()); // a line holds several strings: never moved twice
    for (const QByteArray &raw : lines)
        result.lines_.append(ParseLine(raw));
    return result;
}

// Each line gets a single line feed, whichever break it was read with, and a byte order mark is
// not written back.
QByteArray SettingsText::ToBytes() const {
    qsizetype size = 0;
    for (const Line &line : lines_)
        size += line.raw.size() + 1;
    QByteArray bytes;
    bytes.reserve(size);
    for (const Line &line : lines_) {
        bytes += line.raw;
        bytes += '\n';
    }
    return bytes;
}

int SettingsText::LastHeaderOf(const QString &foldedSection) const {
    for (int i = int(lines_.size()) - 1; i >= 0; --i) {
        if (lines_[i].kind == Kind::Header && lines_[i].folded == foldedSection)
            return i;
    }
    return -1;
}

const SettingsText::Index &SettingsText::Indexed() const {
    if (index_)
        return *index_;
    auto index = std::make_shared<Index>();
    // These point into the index's tables, where adding a section may move the entries, so both
    // are fetched again at each header.
    QList<int> *pairs = nullptr;
    QHash<QString, int> *keys = nullptr;
    for (int i = 0; i < lines_.size(); ++i) {
        const Line &line = lines_[i];
        if (line.kind == Kind::Header) {
            // Creates the entry even for a header without keys; a second header of the same name
            // continues the same list.
            pairs = &index->pairs[line.folded];
            keys = &index->keys[line.folded];
        } else if (line.kind == Kind::BrokenHeader) {
            pairs = nullptr;
            keys = nullptr;
        } else if (line.kind == Kind::Pair && pairs) {
            pairs->append(i);
            if (!keys->contains(line.folded)) // the first of duplicate keys wins
                keys->insert(line.folded, i);
        }
    }
    index_ = std::move(index);
    return *index_;
}

// "Key=" gives an empty string; nullopt means that the section or key is absent.
std::optional<QString> SettingsText::Value(const QString &section, const QString &key) const {
    const Index &index = Indexed();
    const auto keys = index.keys.constFind(section.toCaseFolded());
    if (keys == index.keys.cend())
        return std::nullopt;
    const auto line = keys->constFind(key.toCaseFolded());
    if (line == keys->cend())
        return std::nullopt;
    return ValueOf(lines_[*line]);
}

SettingList SettingsText::Section(const QString &section) const {
    SettingList pairs;
    const Index &index = Indexed();
    const QString folded = section.toCaseFolded();
    const auto keys = index.keys.constFind(folded);
    if (keys == index.keys.cend())
        return pairs;
    for (int i : index.pairs.value(folded)) {
        if (keys->value(lines_[i].folded) == i) // the first of duplicate keys wins
            pairs.append({lines_[i].name, ValueOf(lines_[i])});
    }
    return pairs;
}

bool SettingsText::Set(const QString &section, const QString &key, const QString &value) {
    const QString foldedSection = section.toCaseFolded();
    const Index &index = Indexed();
    const auto keys = index.keys.constFind(foldedSection);
    if (keys != index.keys.cend()) {
        const auto found = keys->constFind(key.toCaseFolded());
        if (found != keys->cend()) {
            Line &line = lines_[*found];
            // An equal value leaves the line's bytes alone, spacing included; otherwise "Key = 1"
            // set to 2 becomes "Key=2".
            if (ValueOf(line) == value)
                return false;
            // Keeps the first spelling of the key. No line moves, so the index stays right.
            line = PairLine(line.name, value);
            return true;
        }
    }
    const QList<int> pairs = index.pairs.value(foldedSection);
    const int after = pairs.isEmpty() ? LastHeaderOf(foldedSection) : pairs.back();
    if (after < 0) {
        // `index` refers to the object released here and must not be used after this.
        index_.reset();
        AppendSection(section, key, value);
        return true;
    }
    // The index moves with the lines instead of being made again, which for a file of
    // many thousand keys costs more than the change itself.
    const int at = after + 1;
    auto moved = std::make_shared<Index>(index); // the old one stays with copies of the text
    // Shifting has to precede the two additions below, or the new entry would be moved to at + 1
    // as well.
    ShiftLinesFrom(*moved, at);
    moved->pairs[foldedSection].append(at);
    moved->keys[foldedSection].insert(key.toCaseFolded(), at);
    lines_.insert(at, PairLine(key, value));
    index_ = std::move(moved);
    return true;
}

void SettingsText::ShiftLinesFrom(Index &index, int at) {
    // Only the lists and tables that hold a line from `at` on are touched (and copied).
    for (auto section = index.pairs.begin(); section != index.pairs.end(); ++section) {
        const QList<int> &lines = std::as_const(*section);
        if (lines.isEmpty() || lines.back() < at)
            continue; // a section's lines are in file order
        for (int &line : *section)
            line += line >= at;
    }
    for (auto section = index.keys.begin(); section != index.keys.end(); ++section) {
        const QHash<QString, int> &keys = std::as_const(*section);
        // A hash has no order, so its lines are all checked, through a const reference that does
        // not detach the table.
        if (std::none_of(keys.cbegin(), keys.cend(), [at](int line) { return line >= at; }))
            continue;
        for (auto key = section->begin(); key != section->end(); ++key)
            *key += *key >= at;
    }
}

void SettingsText::AppendSection(const QString &section, const QString &key, const QString &value) {
    // Gives an empty file a first line, which the call to back() below relies on.
    if (lines_.isEmpty())
        lines_.append(ParseLine(QByteArrayLiteral("; Tarvane Web Editor settings")));
    if (!IsBlankLine(lines_.back().raw))
        lines_.append(ParseLine(QByteArray()));
    lines_.append(HeaderLine(section));
    lines_.append(PairLine(key, value));
}

// Drops each header of that name with all that follows it, comments and blank lines too, up to the
// next header. A broken header ends the removal and is kept.
bool SettingsText::RemoveSection(const QString &section) {
    const QString foldedSection = section.toCaseFolded();
    bool inside = false;
    bool removed = false;
    QList<Line> kept;
    for (const Line &line : lines_) {
        if (line.kind == Kind::Header)
            inside = line.folded == foldedSection;
        else if (line.kind == Kind::BrokenHeader)
            inside = false;
        if (inside)
            removed = true;
        else
            kept.append(line);
    }
    lines_ = kept;
    // The remaining lines have new numbers, so the next lookup builds the index afresh.
    index_.reset();
    return removed;
}

} // namespace tarvane::settings_format
