#pragma once
// The rich text the editing control exchanges with the rest of the editor.
//
// Written form (one header, the body, the ending):
//   {\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fnil FONT;}{\f1\fnil\fcharset2 Symbol;}
//   {\f2\fswiss\fprq2 System;}{\f3\fnil\fprq2 MS Sans Serif;}}<CRLF>
//   {\colortbl\red0\green0\blue0;...}<CRLF>
//   \deflang1033\pard\plain\f0\fsN TEXT...
// Each line break of the text is "\par" + CRLF. Complete content ends with CRLF "\par }"
// CRLF; a selection ends with "}" CRLF (no paragraph mark of its own).
// Colour changes are "\cfN " with N an index into the colour table (0 is black).

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace tarvane {

struct RtfColor {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const RtfColor &, const RtfColor &) = default;
};

struct RtfFont {
    QString name = QStringLiteral("MS Sans Serif");
    double pointSize = 8.5; // written as \fs with half-points
    bool bold = false;
    bool italic = false;
};

// Plain text with one colour per character. Line breaks are '\n'.
// colors[i] indexes palette; palette[0] is black. colors.size() == text.size().
struct StyledText {
    QString text;
    std::vector<std::uint8_t> colors;
    std::vector<RtfColor> palette{RtfColor{}};
};

enum class RtfExtent {
    Complete,  // whole content: ends with the final "\par }"
    Selection, // part of the content: no final paragraph mark
};

// Writes `styled` in the form above. Linear in the length.
QString WriteRtf(const StyledText &styled, const RtfFont &font,
                 RtfExtent extent = RtfExtent::Complete);

// Reads any RTF the writer makes and the strings spliced from it: colour switches
// anywhere, a rewritten colour table, a second header in the middle, a missing final
// brace. Unknown control words and destinations are skipped. Never fails, never hangs;
// linear in the length. The final paragraph mark of complete content adds no line break.
StyledText ReadRtf(QStringView rtf);

} // namespace tarvane
