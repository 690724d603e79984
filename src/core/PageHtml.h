#pragma once
// The page wizard's page and the page template: a head, a body start tag with the colour
// scheme, the signature block and the tail, around the document's text or a comment.

#include "core/ColorCodes.h"
#include "core/TagCase.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tarvane {

// Text put before and after a document's own text when it is wrapped.
struct WrapPieces {
    QString before;
    QString after;
    friend bool operator==(const WrapPieces &, const WrapPieces &) = default;
};

// The five entries of a colour scheme, in the order their attributes are written.
enum class SchemeEntry { Background, Text, Unvisited, Visited, Active };
inline constexpr int kSchemeEntries = 5;

// One entry: the value written into the page ("Default" leaves the attribute out) and the
// colour its sample shows.
struct SchemeColor {
    QString value;
    Rgb sample;
    friend bool operator==(const SchemeColor &, const SchemeColor &) = default;
};
using PageScheme = std::array<SchemeColor, kSchemeEntries>;

inline const QString kDefaultColorValue = QStringLiteral("Default");

// Every entry "Default" with its default sample colour.
PageScheme DefaultPageScheme();
// The list of defined styles: "Default", "Custom", "Style 1" to "Style 4".
QStringList DefinedStyleNames();
// The scheme after choosing defined style `index`: "Custom" (1) keeps `current`, every
// other style starts from the default scheme. An index off the list keeps `current`.
PageScheme ApplyDefinedStyle(const PageScheme &current, int index);
// The colour a code "#RRGGBB" stands for; nullopt for any other text.
std::optional<Rgb> ColorFromCode(const QString &code);

struct PageOptions {
    QString title; // "Page Title" when empty
    QString description;
    QString keywords;
    std::array<QString, kSchemeEntries> colors = {kDefaultColorValue, kDefaultColorValue,
                                                  kDefaultColorValue, kDefaultColorValue,
                                                  kDefaultColorValue};
    bool includeSignature = true;
    QString signature; // the signature block, used when includeSignature is set
};

// The head lines "<html>" to "</head>" (the meta lines when their texts are given), each
// ended by CR LF except the last.
QString PageHeadLines(const QString &title, const QString &description, const QString &keywords,
                      TagCase tagCase);
// "<body" with the attributes of the entries that are not "Default", then ">".
QString BodyStartTag(const std::array<QString, kSchemeEntries> &colors, TagCase tagCase);
// The wizard's head: the head lines and the body start tag, each line ended by CR LF.
QString PageWizardHead(const PageOptions &options, TagCase tagCase);
// What the Preview button shows: the page with a comment where the text goes.
QString PagePreviewText(const PageOptions &options, TagCase tagCase);
// The page a new document gets.
QString NewPageText(const PageOptions &options, TagCase tagCase);
// What wraps the active document's text.
WrapPieces PageWrapPieces(const PageOptions &options, TagCase tagCase);

// The page template's head "<html>" to "</head>" with a title, no meta lines and no line
// break at its end.
QString BuildPageHead(const QString &title, TagCase tagCase);
// The page template around a document's text, with the signature block.
WrapPieces PageTemplatePieces(const QString &signature, TagCase tagCase);

} // namespace tarvane
