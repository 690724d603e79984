/*
 * Builds the image tag from left to right, so the order of the calls in BuildImageTag is the order
 * of the attributes. One lambda sets the case of the fixed parts, and the other skips an attribute
 * whose value is empty.
 */
#include "core/ImageHtml.h"

namespace tarvane {

QStringList ImageAlignments() {
    return {QStringLiteral("left"),      QStringLiteral("right"),    QStringLiteral("middle"),
            QStringLiteral("top"),       QStringLiteral("bottom"),   QStringLiteral("texttop"),
            QStringLiteral("absmiddle"), QStringLiteral("baseline"), QStringLiteral("absbottom")};
}

QString BuildImageTag(const ImageTagOptions &options, TagCase tagCase) {
    const auto cased = [tagCase](const char *text) {
        return InTagCase(QString::fromLatin1(text), tagCase);
    };
    if (options.image.isEmpty())
        return cased("<img src=\"\">");
    QString html = cased("<img src=\"") + options.image + QLatin1Char('"');
    // name brings its own leading blank, equals sign and opening quote; only the value and closing
    // quote are added, so "40" for width gives width="40".
    const auto attribute = [&](const char *name, const QString &value) {
        if (!value.isEmpty())
            html += cased(name) + value + QLatin1Char('"');
    };
    // Values still held in the other fields are left out here, so a height filled in earlier does
    // not reach the tag.
    if (!options.showOptions) {
        attribute(" alt=\"", options.alt);
        return html + QLatin1Char('>');
    }
    attribute(" lowsrc=\"", options.lowRes);
    attribute(" alt=\"", options.alt);
    attribute(" border=\"", options.border);
    attribute(" align=\"", options.align.toLower());
    attribute(" height=\"", options.height);
    attribute(" width=\"", options.width);
    attribute(" hspace=\"", options.hspace);
    attribute(" vspace=\"", options.vspace);
    if (options.imageMap)
        html += cased(" ismap");
    return html + QLatin1Char('>');
}

} // namespace tarvane
