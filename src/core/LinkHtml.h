#pragma once
// The anchors of the remote hyperlink, target and local hyperlink wizards.

#include "core/TagCase.h"

#include <QString>

namespace tarvane {

struct HyperlinkOptions {
    QString link;   // the address
    QString text;   // the highlighted text
    QString target; // target frame; used only with the options shown
    QString image;  // image inside the link; used only with the options shown
    bool bold = false;
    bool showOptions = false; // the options panel is open
};

// "<a href=\"LINK\">TEXT</a>"; with the options shown, " target=\"T\"" for a target, an
// "<img src=\"I\">" before the text for an image and "<b>" ... "</b>" around the whole for
// bold. Tag and attribute names in the given case; addresses and texts as typed.
QString BuildHyperlink(const HyperlinkOptions &options, TagCase tagCase);

// "<a name=\"NAME\">TEXT</a>": the target wizard's anchor.
QString TargetAnchor(const QString &name, const QString &text, TagCase tagCase);
// "<a href=\"#NAME\">TEXT</a>": the local hyperlink wizard's anchor.
QString LocalLinkAnchor(const QString &name, const QString &text, TagCase tagCase);

} // namespace tarvane
