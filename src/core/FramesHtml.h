#pragma once
// The frame wizard's frameset page and the frames template.

#include "core/PageHtml.h"
#include "core/TagCase.h"

#include <QString>
#include <array>

namespace tarvane {

// Layouts 1 to 6: 1 two columns, 2 a column and two rows, 3 two rows and a column, 4 two
// rows, 5 a row and two columns, 6 two columns and a row.
inline constexpr int kFrameLayouts = 6;
// Whether a layout has a third frame (and uses size B).
bool HasThirdFrame(int layout);

struct FramesOptions {
    QString title; // "Page Title" when empty
    QString description;
    QString keywords;
    int layout = 1;
    int sizeA = 50; // percent
    int sizeB = 50;
    bool border = true;
    bool resizable = true;
    int scroll = 0; // 0 "auto", 1 "yes", 2 "no" (any other: "no")
    std::array<QString, 3> urls;
    std::array<QString, 3> names;
};

// The head lines of the frames page, without a line break after "</head>".
QString BuildFramesHead(const FramesOptions &options, TagCase tagCase);
// The frameset lines of the layout, one empty line and "<noframes>" (no break after it).
QString BuildFrameset(const FramesOptions &options, TagCase tagCase);
// What the wizard's Preview shows: the page without document text.
QString FramesPreviewText(const FramesOptions &options, TagCase tagCase);
// What wraps the document's text on Ok: it lands in the no-frames section.
WrapPieces FramesWrapPieces(const FramesOptions &options, TagCase tagCase);
// The frames template around a document's text: three empty frames and the signature.
WrapPieces FramesTemplatePieces(const QString &signature, TagCase tagCase);

} // namespace tarvane
