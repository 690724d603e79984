/*
 * Writes the text of a frameset page, whole for a preview or as two pieces that go around the
 * document's text. FramesetWriter gathers the opening lines, and BuildFrameset drives it through a
 * fixed run of calls for each layout. The outer frameset and the no-frames section are still open
 * when it returns, and FramesTail closes them. FramesTemplatePieces uses a fixed block instead of
 * the writer but needs the same tail.
 */
#include "core/FramesHtml.h"

#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace tarvane {
namespace {

const QString kNoFramesComment =
    QStringLiteral("<!--  Code for Non-Frame Browsers goes between NOFRAMES Tags -->");

QString Blanks(int count) {
    return QString(count, u' ');
}

// The frames page's closing tags after the no-frames section.
QString FramesTail(TagCase tagCase) {
    // Closes the outer frameset only; an inner one must have been closed before the no-frames
    // section starts, which is what innerEnd is for.
    return InTagCase(QStringLiteral("</noframes>"), tagCase) + NewLine +
           InTagCase(QStringLiteral("</frameset>"), tagCase) + NewLine +
           InTagCase(QStringLiteral("</html>"), tagCase);
}

class FramesetWriter {
public:
    FramesetWriter(const FramesOptions &options, TagCase tagCase)
        : options_(options), upper_(tagCase == TagCase::Upper) {
        border_ = options.border ? QStringLiteral("yes") : QStringLiteral("no");
        switch (options.scroll) {
        case 0:
            scroll_ = QStringLiteral("auto");
            break;
        case 1:
            scroll_ = QStringLiteral("yes");
            break;
        default:
            scroll_ = QStringLiteral("no");
        }
        // Stays empty for resizable frames, so frame() can append it without a test; the leading
        // blank keeps it apart from the scrolling value.
        if (!options.resizable)
            noResize_ = upper_ ? QStringLiteral(" NORESIZE") : QStringLiteral(" noresize");
    }

    void outer(const QString &direction, int size) {
        // Upper case is applied to the finished line, border value included: "rows" and 25 give
        // ROWS="25%,*" BORDER="YES". The "*" leaves the rest of the window to the second part.
        const QString line = u"<frameset "_s + direction + u"=\""_s + QString::number(size) +
                             u"%,*\" border=\""_s + border_ + u"\">"_s;
        text_ += (upper_ ? line.toUpper() : line) + NewLine;
    }
    // The inner start keeps the border value in lower case in both cases.
    void inner(const QString &direction, int size) {
        text_ += Blanks(8) + (upper_ ? u"<FRAMESET "_s : u"<frameset "_s) +
                 (upper_ ? direction.toUpper() : direction) + u"=\""_s + QString::number(size) +
                 (upper_ ? u"%,*\" BORDER=\""_s : u"%,*\" border=\""_s) + border_ + u"\">"_s +
                 NewLine;
    }
    void innerEnd() {
        text_ += Blanks(8) + (upper_ ? u"</FRAMESET>"_s : u"</frameset>"_s) + NewLine;
    }
    void frame(int number, int indent) {
        // number counts from 1 and the arrays from 0, so only 1 to 3 may be passed. The address
        // and name keep their own case, since upper-casing a whole line as outer() does would
        // change where the address leads.
        text_ += Blanks(indent) + (upper_ ? u"<FRAME SRC=\""_s : u"<frame src=\""_s) +
                 options_.urls[number - 1] + (upper_ ? u"\" NAME=\""_s : u"\" name=\""_s) +
                 options_.names[number - 1] +
                 (upper_ ? u"\" SCROLLING=\""_s : u"\" scrolling=\""_s) + scroll_ + u'"' +
                 noResize_ + u'>' + NewLine;
    }
    // Ends without a line break, so the callers add the breaks that follow. text_ already ends in
    // one, which is why a single NewLine here makes an empty line.
    QString finish() { return text_ + NewLine + (upper_ ? u"<NOFRAMES>"_s : u"<noframes>"_s); }

private:
    // Held by reference: the options must outlive the writer, as they do in BuildFrameset, where
    // the writer is a local.
    const FramesOptions &options_;
    bool upper_;
    QString border_, scroll_, noResize_;
    QString text_;
};

} // namespace

// Names the two layouts with two frames, so a number outside 1 to 6 gives true as well.
bool HasThirdFrame(int layout) {
    return layout != 1 && layout != 4;
}

QString BuildFramesHead(const FramesOptions &options, TagCase tagCase) {
    return PageHeadLines(options.title, options.description, options.keywords, tagCase);
}

QString BuildFrameset(const FramesOptions &options, TagCase tagCase) {
    FramesetWriter w(options, tagCase);
    const QString cols = QStringLiteral("cols"), rows = QStringLiteral("rows");
    const int a = options.sizeA, b = options.sizeB;
    switch (options.layout) {
    case 1:
        w.outer(cols, a);
        w.frame(1, 8);
        w.frame(2, 8);
        break;
    case 2:
        w.outer(cols, a);
        w.frame(1, 8);
        w.inner(rows, b);
        w.frame(2, 16);
        w.frame(3, 16);
        w.innerEnd();
        break;
    case 3:
        // Size B is the share of frame 3, but the tag states the first column's share and leaves
        // the rest to "*". With A 40 and B 30 the outer line gets cols="70%,*" and the inner one
        // rows="40%,*", so frame 3 keeps 30 percent.
        w.outer(cols, 100 - b);
        w.inner(rows, a);
        w.frame(1, 16);
        w.frame(2, 16);
        w.innerEnd();
        w.frame(3, 8);
        break;
    case 4:
        w.outer(rows, a);
        w.frame(1, 8);
        w.frame(2, 5); // five blanks, as the layout always had
        break;
    case 5:
        w.outer(rows, a);
        w.frame(1, 8);
        w.inner(cols, b);
        w.frame(2, 16);
        w.frame(3, 16);
        w.innerEnd();
        break;
    case 6:
        // Turned round as in layout 3: B 20 writes rows="80%,*", which leaves 20 percent of the
        // height to frame 3 below the two columns.
        w.outer(rows, 100 - b);
        w.inner(cols, a);
        w.frame(1, 16);
        w.frame(2, 15); // fifteen blanks, as the layout always had
        w.innerEnd();
        w.frame(3, 8);
        break;
    default:
        // No frameset line is written for an unknown layout; the result is then just a line break
        // and the no-frames tag.
        break;
    }
    return w.finish();
}

QString FramesPreviewText(const FramesOptions &options, TagCase tagCase) {
    return BuildFramesHead(options, tagCase) + NewLine + BuildFrameset(options, tagCase) + NewLine +
           NewLine + kNoFramesComment + NewLine + NewLine + FramesTail(tagCase);
}

WrapPieces FramesWrapPieces(const FramesOptions &options, TagCase tagCase) {
    // The parts and their order match FramesPreviewText, so a change to one belongs in the other
    // too. Around an empty document the two pieces differ from the preview only by two more line
    // breaks before the closing tags.
    return {BuildFramesHead(options, tagCase) + NewLine + BuildFrameset(options, tagCase) +
                NewLine + NewLine + kNoFramesComment + NewLine + NewLine,
            NewLine + NewLine + FramesTail(tagCase)};
}

WrapPieces FramesTemplatePieces(const QString &signature, TagCase tagCase) {
    // The inner frameset is closed within the block, while the outer one, the no-frames section
    // and the body stay open for the second piece to close.
    const QString block = InTagCase(QStringLiteral("<frameset rows=\"25%,*\">\r\n"
                                                   "     <frame name=\"\" src=\"\">\r\n"
                                                   "     <frameset cols=\"25%,*\">\r\n"
                                                   "          <frame name=\"\" src=\"\">\r\n"
                                                   "          <frame name=\"\" src=\"\">\r\n"
                                                   "     </frameset>\r\n"
                                                   "\r\n"
                                                   "<noframes>\r\n"
                                                   "<body>"),
                                    tagCase);
    return {BuildPageHead(QStringLiteral("Document Title"), tagCase) + NewLine + NewLine + block +
                NewLine + NewLine,
            NewLine + NewLine + signature + NewLine + NewLine +
                InTagCase(QStringLiteral("</body>"), tagCase) + NewLine + NewLine +
                FramesTail(tagCase)};
}

} // namespace tarvane
