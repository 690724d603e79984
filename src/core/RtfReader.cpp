// Reads rich text into plain text with one colour per character. A single forward pass
// with an explicit group stack: no recursion, and every character of the input is
// looked at a bounded number of times, so the time is linear in the length.
#include "core/Rtf.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace tarvane {
namespace {

// Groups nested deeper than this are still counted, so that braces match, but
// everything inside them is dropped.
constexpr std::size_t kMaxGroupDepth = 4096;
// Colour tables longer than this keep their first entries only.
constexpr std::size_t kMaxTableEntries = 65536;
// Numbers of control words stop growing here ("\cf99999999999999999").
constexpr long long kMaxNumber = 1'000'000'000'000LL;

// Windows-1252 characters 0x80 to 0x9F; the five unassigned codes map to themselves.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t FromCp1252(int code) {
    return code >= 0x80 && code <= 0x9F ? kCp1252High[code - 0x80] : static_cast<char16_t>(code);
}

enum class Word {
    Unknown,
    Bin,
    Blue,
    Bullet,
    Cf,
    ColorTable,
    Destination,
    EmDash,
    EnDash,
    EmSpace,
    EnSpace,
    Green,
    LeftDoubleQuote,
    LeftQuote,
    Line,
    Par,
    Plain,
    Red,
    RightDoubleQuote,
    RightQuote,
    Tab,
    Unicode,
    UnicodeSkip,
};

struct NamedWord {
    QStringView name;
    Word word;
};

// Sorted by name for the binary search in Classify.
constexpr std::array<NamedWord, 42> kWords = {{
    {u"annotation", Word::Destination},
    {u"author", Word::Destination},
    {u"bin", Word::Bin},
    {u"blue", Word::Blue},
    {u"bullet", Word::Bullet},
    {u"cf", Word::Cf},
    {u"colortbl", Word::ColorTable},
    {u"comment", Word::Destination},
    {u"emdash", Word::EmDash},
    {u"emspace", Word::EmSpace},
    {u"endash", Word::EnDash},
    {u"enspace", Word::EnSpace},
    {u"filetbl", Word::Destination},
    {u"fldinst", Word::Destination},
    {u"fonttbl", Word::Destination},
    {u"footer", Word::Destination},
    {u"footerf", Word::Destination},
    {u"footerl", Word::Destination},
    {u"footerr", Word::Destination},
    {u"footnote", Word::Destination},
    {u"green", Word::Green},
    {u"header", Word::Destination},
    {u"headerf", Word::Destination},
    {u"headerl", Word::Destination},
    {u"headerr", Word::Destination},
    {u"info", Word::Destination},
    {u"ldblquote", Word::LeftDoubleQuote},
    {u"line", Word::Line},
    {u"listtable", Word::Destination},
    {u"lquote", Word::LeftQuote},
    {u"nonshppict", Word::Destination},
    {u"object", Word::Destination},
    {u"par", Word::Par},
    {u"pict", Word::Destination},
    {u"plain", Word::Plain},
    {u"rdblquote", Word::RightDoubleQuote},
    {u"red", Word::Red},
    {u"rquote", Word::RightQuote},
    {u"stylesheet", Word::Destination},
    {u"tab", Word::Tab},
    {u"u", Word::Unicode},
    {u"uc", Word::UnicodeSkip},
}};

Word Classify(QStringView name) {
    const auto it = std::lower_bound(kWords.begin(), kWords.end(), name,
                                     [](const NamedWord &w, QStringView n) { return w.name < n; });
    return it != kWords.end() && it->name == name ? it->word : Word::Unknown;
}

bool IsAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool IsDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Characters of the input that carry no text.
bool IsIgnored(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\0';
}

bool EndsText(QChar c) {
    return c == u'\\' || c == u'{' || c == u'}' || IsIgnored(c);
}

// The character formatting that a group saves and its closing brace restores.
struct GroupState {
    std::uint8_t color = 0; // index into the output palette
    std::uint8_t fallbackCount = 1;
    bool skip = false;       // a destination whose text is not shown
    bool colorTable = false; // the "{\colortbl...}" group itself
};

struct TableEntry {
    RtfColor color;
    int paletteIndex = -1; // resolved on first use
};

struct ControlWord {
    QStringView name;
    bool hasNumber = false;
    long long number = 0;
    qsizetype afterLetters = 0; // position right after the letters
};

class Reader {
public:
    explicit Reader(QStringView rtf) : s_(rtf) {
        out_.text.reserve(rtf.size());
        out_.colors.reserve(static_cast<std::size_t>(rtf.size()));
    }

    StyledText Read() {
        while (pos_ < s_.size()) {
            Step();
        }
        return std::move(out_);
    }

private:
    void Step() {
        const QChar c = s_[pos_];
        if (c == u'{') {
            ++pos_;
            OpenGroup();
        } else if (c == u'}') {
            ++pos_;
            CloseGroup();
        } else if (overflow_ > 0) {
            // Inside groups beyond the depth cap only braces count; "\{" is no brace.
            pos_ += (c == u'\\') ? 2 : 1;
        } else if (c == u'\\') {
            ReadControl();
        } else if (IsIgnored(c)) {
            ++pos_;
        } else {
            ReadText();
        }
    }

    void OpenGroup() {
        fallbackLeft_ = 0;
        if (stack_.size() >= kMaxGroupDepth) {
            ++overflow_;
            return;
        }
        stack_.push_back(state_);
        state_.colorTable = false;
    }

    void CloseGroup() {
        fallbackLeft_ = 0;
        if (overflow_ > 0) {
            --overflow_;
        } else if (!stack_.empty()) {
            state_ = stack_.back();
            stack_.pop_back();
        }
    }

    // A run of characters up to the next backslash, brace or line end.
    void ReadText() {
        qsizetype end = pos_;
        while (end < s_.size() && !EndsText(s_[end])) {
            ++end;
        }
        QStringView run = s_.mid(pos_, end - pos_);
        pos_ = end;
        if (state_.colorTable) {
            for (const QChar c : run) {
                if (c == u';') {
                    EndTableEntry();
                }
            }
            return;
        }
        if (state_.skip) {
            return;
        }
        const qsizetype skipped = std::min<qsizetype>(fallbackLeft_, run.size());
        fallbackLeft_ -= static_cast<int>(skipped);
        run = run.mid(skipped);
        out_.text.append(run);
        out_.colors.insert(out_.colors.end(), static_cast<std::size_t>(run.size()), state_.color);
    }

    void Emit(char16_t c) {
        if (state_.skip) {
            return;
        }
        out_.text.append(QChar(c));
        out_.colors.push_back(state_.color);
    }

    void EmitCodePoint(long long code) {
        if (code < 0) {
            code += 65536;
        }
        if (code >= 0 && code <= 0xFFFF) {
            Emit(static_cast<char16_t>(code));
        } else if (code <= 0x10FFFF) {
            const auto shifted = static_cast<char32_t>(code - 0x10000);
            Emit(static_cast<char16_t>(0xD800 + (shifted >> 10)));
            Emit(static_cast<char16_t>(0xDC00 + (shifted & 0x3FF)));
        } else {
            Emit(u'\uFFFD');
        }
    }

    // True when a fallback character of a "\u" is still due: the caller drops its token.
    bool ConsumeFallback() {
        if (fallbackLeft_ == 0) {
            return false;
        }
        --fallbackLeft_;
        return true;
    }

    void ReadControl() {
        if (pos_ + 1 >= s_.size()) {
            pos_ = s_.size(); // a lone backslash at the end
            return;
        }
        const QChar next = s_[pos_ + 1];
        if (IsAsciiLetter(next)) {
            HandleWord(ScanWord());
        } else if (next == u'\'') {
            ReadHexCharacter();
        } else {
            pos_ += 2;
            if (!ConsumeFallback()) {
                HandleSymbol(next);
            }
        }
    }

    ControlWord ScanWord() {
        ControlWord word;
        qsizetype q = pos_ + 1;
        while (q < s_.size() && IsAsciiLetter(s_[q])) {
            ++q;
        }
        word.name = s_.mid(pos_ + 1, q - pos_ - 1);
        word.afterLetters = q;
        const bool negative = q + 1 < s_.size() && s_[q] == u'-' && IsDigit(s_[q + 1]);
        if (negative) {
            ++q;
        }
        while (q < s_.size() && IsDigit(s_[q])) {
            word.hasNumber = true;
            word.number = std::min(kMaxNumber, word.number * 10 + (s_[q].unicode() - u'0'));
            ++q;
        }
        if (negative) {
            word.number = -word.number;
        }
        if (q < s_.size() && s_[q] == u' ') {
            ++q;
        }
        pos_ = q;
        return word;
    }

    void ReadHexCharacter() {
        pos_ += 2;
        int code = 0;
        int digits = 0;
        while (digits < 2 && pos_ < s_.size() && HexValue(s_[pos_]) >= 0) {
            code = code * 16 + HexValue(s_[pos_]);
            ++pos_;
            ++digits;
        }
        if (digits > 0 && !ConsumeFallback() && !state_.colorTable) {
            Emit(FromCp1252(code));
        }
    }

    void HandleSymbol(QChar symbol) {
        switch (symbol.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            if (!state_.colorTable) {
                Emit(symbol.unicode());
            }
            break;
        case u'~':
            Emit(u'\u00A0');
            break;
        case u'_':
            Emit(u'-');
            break;
        case u'\r':
        case u'\n':
            Emit(u'\n');
            break;
        case u'*':
            state_.skip = true;
            break;
        default: // "\-" (optional hyphen), "\|", "\:" and unknown symbols give nothing
            break;
        }
    }

    void HandleWord(const ControlWord &word) {
        const Word kind = Classify(word.name);
        if (kind == Word::Bin) {
            SkipBinary(word);
            return;
        }
        if (ConsumeFallback()) {
            return;
        }
        if (state_.colorTable) {
            HandleTableWord(kind, word);
        } else if (kind == Word::ColorTable) {
            StartColorTable();
        } else if (kind == Word::Destination) {
            state_.skip = true;
        } else if (!state_.skip) {
            HandleTextWord(kind, word);
        }
    }

    void HandleTextWord(Word kind, const ControlWord &word) {
        switch (kind) {
        case Word::Cf:
            state_.color = PaletteIndexOfEntry(word.hasNumber ? word.number : 0);
            break;
        case Word::Plain:
            state_.color = 0;
            break;
        case Word::Par:
            if (IsFinalParagraphMark(word)) {
                pos_ = s_.size(); // only blanks, braces and line ends are left
            } else {
                Emit(u'\n');
            }
            break;
        case Word::Line:
            Emit(u'\n');
            break;
        case Word::Tab:
            Emit(u'\t');
            break;
        case Word::Unicode:
            if (word.hasNumber) {
                EmitCodePoint(word.number);
                fallbackLeft_ = state_.fallbackCount;
            }
            break;
        case Word::UnicodeSkip:
            state_.fallbackCount =
                static_cast<std::uint8_t>(std::clamp<long long>(word.number, 0, 8));
            break;
        default:
            EmitSpecialCharacter(kind);
            break;
        }
    }

    void EmitSpecialCharacter(Word kind) {
        switch (kind) {
        case Word::Bullet:
            Emit(u'\u2022');
            break;
        case Word::EmDash:
            Emit(u'\u2014');
            break;
        case Word::EnDash:
            Emit(u'\u2013');
            break;
        case Word::EmSpace:
            Emit(u'\u2003');
            break;
        case Word::EnSpace:
            Emit(u'\u2002');
            break;
        case Word::LeftQuote:
            Emit(u'\u2018');
            break;
        case Word::RightQuote:
            Emit(u'\u2019');
            break;
        case Word::LeftDoubleQuote:
            Emit(u'\u201C');
            break;
        case Word::RightDoubleQuote:
            Emit(u'\u201D');
            break;
        default: // formatting words without meaning for plain coloured text
            break;
        }
    }

    // The paragraph mark that ends complete content adds no line break: a "\par" followed
    // only by blanks, line ends and closing braces up to the end of the input, or by the
    // remains of a cut "\par" ("\", "\p", "\pa"). A "\par" written with its line end
    // right after it ("\par" CRLF) is a line break of the text wherever it stands.
    bool IsFinalParagraphMark(const ControlWord &word) const {
        qsizetype q = word.afterLetters;
        if (q < s_.size() && (s_[q] == u'\r' || s_[q] == u'\n')) {
            return false;
        }
        while (q < s_.size() && (s_[q] == u' ' || s_[q] == u'}' || IsIgnored(s_[q]))) {
            ++q;
        }
        const QStringView rest = s_.mid(q);
        return rest.size() < 4 && QStringView(u"\\par").startsWith(rest);
    }

    void SkipBinary(const ControlWord &word) {
        const long long length = word.hasNumber ? std::max(0LL, word.number) : 0;
        pos_ += static_cast<qsizetype>(std::min<long long>(length, s_.size() - pos_));
        ConsumeFallback();
    }

    void StartColorTable() {
        state_.colorTable = true;
        state_.skip = true;
        table_.clear();
        entry_ = {};
        entryHasValue_ = false;
    }

    void HandleTableWord(Word kind, const ControlWord &word) {
        const auto value = static_cast<std::uint8_t>(std::clamp<long long>(word.number, 0, 255));
        if (kind == Word::Red) {
            entry_.r = value;
        } else if (kind == Word::Green) {
            entry_.g = value;
        } else if (kind == Word::Blue) {
            entry_.b = value;
        } else {
            return;
        }
        entryHasValue_ = true;
    }

    // ";" ends an entry; one without values is the automatic colour, black.
    void EndTableEntry() {
        if (table_.size() < kMaxTableEntries) {
            table_.push_back(TableEntry{entryHasValue_ ? entry_ : RtfColor{}});
        }
        entry_ = {};
        entryHasValue_ = false;
    }

    std::uint8_t PaletteIndexOfEntry(long long index) {
        if (index < 0 || index >= static_cast<long long>(table_.size())) {
            return 0;
        }
        TableEntry &entry = table_[static_cast<std::size_t>(index)];
        if (entry.paletteIndex < 0) {
            entry.paletteIndex = PaletteIndexOf(entry.color);
        }
        return static_cast<std::uint8_t>(entry.paletteIndex);
    }

    // Palette of the result: black first, then each colour once. A colour beyond the
    // 256 entries an index can reach is shown black.
    int PaletteIndexOf(RtfColor color) {
        if (color == RtfColor{}) {
            return 0;
        }
        const std::uint32_t key = (color.r << 16) | (color.g << 8) | color.b;
        const auto found = paletteIndex_.find(key);
        if (found != paletteIndex_.end()) {
            return found->second;
        }
        if (out_.palette.size() >= 256) {
            return 0;
        }
        out_.palette.push_back(color);
        const int index = static_cast<int>(out_.palette.size() - 1);
        paletteIndex_.emplace(key, index);
        return index;
    }

    QStringView s_;
    qsizetype pos_ = 0;
    std::vector<GroupState> stack_;
    GroupState state_;
    qsizetype overflow_ = 0;
    int fallbackLeft_ = 0;
    std::vector<TableEntry> table_;
    RtfColor entry_;
    bool entryHasValue_ = false;
    std::unordered_map<std::uint32_t, int> paletteIndex_;
    StyledText out_;
};

} // namespace

StyledText ReadRtf(QStringView rtf) {
    return Reader(rtf).Read();
}

} // namespace tarvane
