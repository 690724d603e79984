#pragma once
// The inline image wizard's image element.

#include "core/TagCase.h"

#include <QString>
#include <QStringList>

namespace tarvane {

struct ImageTagOptions {
    QString image; // the address; an empty one gives "<img src=\"\">" whatever else is filled
    QString alt;
    // Used only with the option groups shown.
    QString lowRes;
    QString border;
    QString align;
    QString height;
    QString width;
    QString hspace;
    QString vspace;
    bool imageMap = false;
    bool showOptions = false;
};

// The alignments the wizard lists, in their order.
QStringList ImageAlignments();

// "<img src=\"IMAGE\"" and, when filled, " alt"; with the options shown also " lowsrc",
// " alt", " border", " align", " height", " width", " hspace", " vspace" in this order and
// " ismap"; then ">". Names in the given case; values as entered, the alignment in lower case.
QString BuildImageTag(const ImageTagOptions &options, TagCase tagCase);

} // namespace tarvane
