#include "editor/FindDialog.h"

#include "core/AppInfo.h"
#include "core/Rtf.h"
#include "core/TextSearch.h"
#include "editor/BoxColors.h"
#include "editor/Colorize.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/PartBreaks.h"
#include "editor/RichTextBox.h"
#include "platform/CommonHelpers.h"
#include "platform/MessageService.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstring>
#include <optional>

namespace tarvane {

namespace {

QPointer<FindDialog> openDialog;

const QString FindCaption = QStringLiteral("&Find");
const QString FindNextCaption = QStringLiteral("&Find Next");

// The two texts and the options on the left, the buttons in a column on the right.
const FormTable kFindForm = {
    {FormKind::Grid, "layFind", {}, InOrder()},
    {FormKind::Label, {}, "Find what:", InCell(0, 0), "layFind"},
    {FormKind::TextBox, "txtFind", {}, InCell(0, 1), "layFind"},
    {FormKind::Label, {}, "Change to:", InCell(1, 0), "layFind"},
    {FormKind::TextBox, "txtChange", {}, InCell(1, 1), "layFind"},
    {FormKind::Frame, "fraOptions", "Options", InCell(2, 0, 1, 2), "layFind"},
    {FormKind::Column, "layOptions", {}, InOrder(), "fraOptions"},
    {FormKind::CheckBox, "chkWhole", "Whole Word", InOrder(), "layOptions"},
    {FormKind::CheckBox, "chkCase", "Match Case", InOrder(), "layOptions"},
    {FormKind::Column, "layButtons", {}, InCell(0, 2, 4, 1), "layFind"},
    {FormKind::CommandButton, "cmdFind", FindCaption, InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdChange", "C&hange", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdChangeAll", "Change &All", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdClose", "&Close", InOrder(), "layButtons"},
    {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
};

RichTextBox *ActiveBox() {
    DocumentWindow *window = ActiveDocument();
    return window ? window->txtHtml() : nullptr;
}

void Inform(const QString &text, const QString &title) {
    Messages().MsgBox(text, MsgButtons::Ok, MsgIcon::Information, title);
}

// The box's text with one character for each line break (a paragraph separator) and none
// for a part break; no search text holds a line break.
QString SearchableText(RichTextBox *box, const TextPositions &positions) {
    QString text = box->TextDocument()->toRawText().left(box->TextLength());
    DropPartBreaks(text, 0, positions.breaks());
    return text;
}

// The colours of a changed span (from the box's position first) with an entry for each part
// break the box now holds within it, so that they fall on the characters they belong to.
std::vector<std::uint8_t> ColorsAsShown(RichTextBox *box, int first,
                                        const std::vector<std::uint8_t> &colors) {
    std::vector<std::uint8_t> shown;
    shown.reserve(colors.size() + colors.size() / 1000 + 1);
    std::size_t from = 0;
    std::size_t breaks = 0;
    for (const int at : PartBreaksIn(box->TextDocument(), first, box->TextLength())) {
        const std::size_t before = std::size_t(at - first) - breaks; // the span's characters
        if (before >= colors.size())
            break;
        shown.insert(shown.end(), colors.begin() + qsizetype(from),
                     colors.begin() + qsizetype(before));
        shown.push_back(0); // the break itself: no character to colour
        from = before;
        ++breaks;
    }
    shown.insert(shown.end(), colors.begin() + qsizetype(from), colors.end());
    return shown;
}

// Makes `doc` the replacement of its span from the first hit to the end of the last: its
// text and colours with the hits changed to the change text in black. The work is done in
// doc's own buffers, so that a large document is not copied again.
void MakeChangedSpan(StyledText &doc, const std::vector<qsizetype> &hits, qsizetype findLength,
                     const QString &change) {
    const qsizetype first = hits.front();
    const qsizetype end = hits.back() + findLength;
    const qsizetype changeLength = change.size();
    const qsizetype oldSize = end - first;
    const qsizetype newSize = oldSize + qsizetype(hits.size()) * (changeLength - findLength);
    // The span alone, at the start of the buffers, with room for a longer result.
    doc.text.truncate(end);
    doc.text.remove(0, first);
    doc.colors.resize(std::size_t(end));
    doc.colors.erase(doc.colors.begin(), doc.colors.begin() + first);
    if (newSize > oldSize) {
        doc.text.resize(newSize);
        doc.colors.resize(std::size_t(newSize));
    }
    QChar *text = doc.text.data();
    std::uint8_t *colors = doc.colors.data();
    const auto move = [&](qsizetype from, qsizetype to, qsizetype length) {
        if (from == to || length <= 0)
            return;
        std::memmove(text + to, text + from, std::size_t(length) * sizeof(QChar));
        std::memmove(colors + to, colors + from, std::size_t(length));
    };
    const auto put = [&](qsizetype at) {
        std::copy(change.cbegin(), change.cend(), text + at);
        std::fill_n(colors + at, changeLength, std::uint8_t(0));
    };
    if (changeLength <= findLength) {
        // The text between the hits moves left (or stays): front to back.
        qsizetype from = 0;
        qsizetype to = 0;
        for (const qsizetype hit : hits) {
            const qsizetype at = hit - first;
            move(from, to, at - from);
            to += at - from;
            put(to);
            to += changeLength;
            from = at + findLength;
        }
    } else {
        // It moves right: back to front.
        qsizetype from = oldSize;
        qsizetype to = newSize;
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
            const qsizetype after = *hit - first + findLength;
            to -= from - after;
            move(after, to, from - after);
            to -= changeLength;
            put(to);
            from = *hit - first;
        }
    }
    if (newSize < oldSize) {
        doc.text.truncate(newSize);
        doc.colors.resize(std::size_t(newSize));
    }
}

// CR LF and CR made LF.
QString WithNewLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

bool HasLineBreak(QStringView text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// The characters of text that the box's document holds as stand-ins (see RichTextBox.h),
// each with its stand-in, and the lowest of them.
struct StandIn {
    char16_t character;
    char16_t standIn;
};
struct StandIns {
    std::vector<StandIn> pairs;
    char16_t lowest = 0xFFFF;
};
const StandIns &DocumentStandIns() {
    static const StandIns standIns = [] {
        StandIns found;
        for (char16_t c = 0xDC00; c <= 0xDFFF; ++c) { // the stand-ins are lone low surrogates
            if (TextCharacterOf(c) == c)
                continue;
            found.pairs.push_back({TextCharacterOf(c), c});
            found.lowest = std::min(found.lowest, TextCharacterOf(c));
        }
        return found;
    }();
    return standIns;
}

// A line's text as the box's document holds it: the characters it keeps as stand-ins
// replaced by them.
QString DocumentText(QStringView text) {
    const StandIns &standIns = DocumentStandIns();
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < standIns.lowest)
            continue;
        for (const StandIn &s : standIns.pairs) {
            if (c != s.character)
                continue;
            if (out.isNull())
                out = text.toString();
            out[i] = QChar(s.standIn);
        }
    }
    return out.isNull() ? text.toString() : out;
}

// Changes the hits of the box's lines in the document itself, as one undo step: on each line
// (or part of a line shown in parts) holding hits, the part from its first hit to the end of
// its last becomes the same part of span (the changed text from the first hit, as
// MakeChangedSpan makes it). The lines without hits, and the line breaks, are not touched.
// The hits are the text's positions. The caret ends after the last change.
void ChangeLineByLine(RichTextBox *box, const TextPositions &positions,
                      const std::vector<qsizetype> &hits, qsizetype findLength,
                      qsizetype changeLength, const QString &span) {
    const qsizetype first = hits.front();
    const qsizetype growth = changeLength - findLength;
    // Where hit k starts in span.
    const auto at = [&](std::size_t k) { return hits[k] - first + qsizetype(k) * growth; };
    std::vector<std::pair<std::size_t, std::size_t>> lines; // first and last hit of each
    for (std::size_t i = 0; i < hits.size();) {
        std::size_t j = i; // the last hit on the line of hit i
        while (j + 1 < hits.size() &&
               !QStringView(span)
                    .sliced(at(j) + changeLength, at(j + 1) - at(j) - changeLength)
                    .contains(u'\n') &&
               !positions.brokenBetween(hits[j] + findLength, hits[j + 1]))
            ++j;
        lines.emplace_back(i, j);
        i = j + 1;
    }
    // From the last line up: the positions before a change are the box's as they were.
    QTextCursor cursor(box->TextDocument());
    QTextCursor caret;
    cursor.beginEditBlock();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const auto [i, j] = *line;
        cursor.setPosition(positions.ofCharacter(hits[i]));
        cursor.setPosition(positions.ofEnd(hits[j] + findLength), QTextCursor::KeepAnchor);
        InsertTypedText(
            cursor, DocumentText(QStringView(span).sliced(at(i), at(j) + changeLength - at(i))));
        if (caret.isNull())
            caret = cursor; // after the last change, and moved along by the ones before it
    }
    cursor.endEditBlock();
    box->SetSelStart(caret.position());
}

} // namespace

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find/Change"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();
    load();
}

void FindDialog::buildControls() {
    form_.build(this, kFindForm);
    txtFind_ = form_.get<QLineEdit>("txtFind");
    txtChange_ = form_.get<QLineEdit>("txtChange");
    chkWhole_ = form_.get<QCheckBox>("chkWhole");
    chkCase_ = form_.get<QCheckBox>("chkCase");
    cmdFind_ = form_.get<QPushButton>("cmdFind");
    cmdChange_ = form_.get<QPushButton>("cmdChange");
    cmdChangeAll_ = form_.get<QPushButton>("cmdChangeAll");
    cmdHelp_ = form_.get<QPushButton>("cmdHelp");
    cmdClose_ = form_.get<QPushButton>("cmdClose");
    cmdClose_->setDefault(true); // Enter closes, and Esc rejects the dialog
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtFind_, &QLineEdit::textChanged, this, [this] { onFindChanged(); });
    connect(txtChange_, &QLineEdit::textChanged, this, [this] {
        UpdateChangeButton();
        UpdateChangeAllButton();
    });
    connect(cmdFind_, &QPushButton::clicked, this, [this] { onFind(); });
    connect(cmdChange_, &QPushButton::clicked, this, [this] { onChange(); });
    connect(cmdChangeAll_, &QPushButton::clicked, this, [this] { onChangeAll(); });
    connect(cmdHelp_, &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Find Change Dialog Box")); });
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);
}

void FindDialog::load() {
    RichTextBox *box = ActiveBox();
    txtFind_->setText(box ? box->SelText() : QString());
    cmdFind_->setEnabled(!txtFind_->text().isEmpty());
    cmdChange_->setEnabled(false);
    cmdChangeAll_->setEnabled(false);
}

bool FindDialog::findNextState() const {
    return cmdFind_->text() == FindNextCaption;
}

void FindDialog::UpdateChangeAllButton() {
    cmdChangeAll_->setEnabled(!txtFind_->text().isEmpty() && !txtChange_->text().isEmpty());
}

void FindDialog::UpdateChangeButton() {
    RichTextBox *box = ActiveBox();
    const bool selected = box && box->SelLength() > 0;
    cmdChange_->setEnabled(!txtFind_->text().isEmpty() && !txtChange_->text().isEmpty() &&
                           (selected || findNextState()));
}

void FindDialog::onFindChanged() {
    cmdFind_->setText(FindCaption);
    cmdFind_->setEnabled(!txtFind_->text().isEmpty());
    UpdateChangeButton();
    UpdateChangeAllButton();
}

bool FindDialog::FindInDocument(RichTextBox *box, const QString &text, int start, bool matchCase,
                                bool wholeWord) {
    qsizetype hit = -1;
    std::optional<TextPositions> positions;
    if (box) {
        positions.emplace(box->TextDocument());
        hit = FindText(SearchableText(box, *positions), text, positions->inText(start),
                       {matchCase, wholeWord});
    }
    if (hit >= 0) {
        const int first = positions->ofCharacter(hit);
        SetSelectionRange(box, first, positions->ofEnd(hit + text.size()) - first);
        cmdChange_->setEnabled(!txtChange_->text().isEmpty());
        cmdFind_->setText(FindNextCaption);
        return true;
    }
    const QString title = AppTitle + QStringLiteral(" Find/Change.");
    if (findNextState())
        Inform(QStringLiteral("Find/Change Complete!"), title);
    else
        Inform(QStringLiteral("Could not find \"") + text +
                   QStringLiteral("\" in the current document."),
               title);
    cmdFind_->setText(FindCaption);
    cmdChange_->setEnabled(false);
    return false;
}

int FindDialog::ChangeAllInDocument(RichTextBox *box, const QString &findTextAsGiven,
                                    const QString &changeTextAsGiven, bool matchCase,
                                    bool wholeWord) {
    if (!box)
        return 0;
    // Each line break one character, as in the text searched. The hits and the changed span
    // are counted in the text's positions, which leave out the part breaks; `positions`
    // turns them into the box's.
    const QString findText = WithNewLines(findTextAsGiven);
    const QString changeText = WithNewLines(changeTextAsGiven);
    const TextPositions positions(box->TextDocument());
    StyledText doc = box->Styled(0, box->TextLength()); // the text, without part breaks
    const std::vector<qsizetype> hits =
        ReplacementHits(doc.text, findText, changeText, {matchCase, wholeWord});
    const QString title = AppTitle + QStringLiteral(" Find/Change");
    if (hits.empty()) {
        // "curent" is the message's own spelling: keep it.
        Inform(QStringLiteral("Could not find \"") + findTextAsGiven +
                   QStringLiteral("\" in the curent document."),
               title);
        return 0;
    }
    // One undo step, however many hits. Only the lines holding hits are changed: replacing
    // the whole span would take every line of it out of the document and put it back, which
    // on a large page costs several times as much and grows faster than the page. Texts
    // with line breaks, which make or join lines, replace the whole span.
    const int first = static_cast<int>(hits.front());
    const int end = static_cast<int>(hits.back() + findText.size());
    StyledText &span = doc;
    MakeChangedSpan(span, hits, findText.size(), changeText);
    const int boxFirst = positions.ofCharacter(first);
    box->SetSelection(boxFirst, positions.ofEnd(end) - boxFirst);
    // A line shown in parts is changed part by part: the whole span put in anew would be
    // one line, as long as the page may be, and slow to lay out.
    if ((HasLineBreak(findText) || HasLineBreak(changeText)) && positions.none())
        box->SetSelText(span.text);
    else
        ChangeLineByLine(box, positions, hits, findText.size(), changeText.size(), span.text);
    span.text.clear(); // the box holds its own copy: only the colours are still needed
    if (!positions.none())
        span.colors = ColorsAsShown(box, boxFirst, span.colors);
    ApplyStyledColors(box, boxFirst, span);
    const int n = static_cast<int>(hits.size());
    Inform(QStringLiteral("\"") + findTextAsGiven + QStringLiteral("\" was changed to \"") +
               changeTextAsGiven + QStringLiteral("\" ") + QString::number(n) +
               QStringLiteral(" times!"),
           title);
    return n;
}

void FindDialog::onFind() {
    RichTextBox *box = ActiveBox();
    const int start =
        findNextState() && box ? box->SelStart() + static_cast<int>(txtFind_->text().size()) : 0;
    FindInDocument(box, txtFind_->text(), start, chkCase_->isChecked(), chkWhole_->isChecked());
    UpdateChangeButton();
    UpdateChangeAllButton();
}

void FindDialog::onChange() {
    if (RichTextBox *box = ActiveBox()) {
        const QString change = txtChange_->text();
        box->SetSelColor(Qt::black);
        box->SetSelText(change);
        const int length = static_cast<int>(change.size());
        SetSelectionRange(box, box->SelStart() - length, length);
    }
    UpdateChangeButton();
    UpdateChangeAllButton();
}

void FindDialog::onChangeAll() {
    if (RichTextBox *box = ActiveBox()) {
        box->SetSelection(0, 0);
        ChangeAllInDocument(box, txtFind_->text(), txtChange_->text(), chkCase_->isChecked(),
                            chkWhole_->isChecked());
    }
    UpdateChangeButton();
    UpdateChangeAllButton();
}

FindDialog *ShowFindDialog() {
    if (openDialog) {
        openDialog->show();
        openDialog->raise();
        openDialog->activateWindow();
        return openDialog;
    }
    openDialog = new FindDialog(MainWindow());
    openDialog->adjustSize();
    CenterOnMainWindow(openDialog);
    openDialog->show();
    return openDialog;
}

FindDialog *OpenFindDialog() {
    return openDialog;
}

} // namespace tarvane
