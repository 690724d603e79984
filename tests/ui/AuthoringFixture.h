#pragma once
// A frame with one document window, and helpers to set its text, selection and view.

#include "FrameFixture.h"

#include "editor/ColoringState.h"
#include "core/SettingsStore.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"

#include <QColor>

namespace tarvane::test {

class AuthoringTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        savedColoring = Coloring();
        StartFrame();
        window = NewDocument();
        box = window->txtHtml();
    }
    void TearDown() override {
        Coloring() = savedColoring;
        FrameTest::TearDown();
    }
    // The box holds text with [first, first + length) selected.
    void Select(const QString &text, int first, int length) {
        box->SetText(text);
        box->SetSelection(first, length);
    }
    void SelectAll(const QString &text) { Select(text, 0, int(text.size())); }
    void SetUppercase(bool on) {
        WriteBool(QStringLiteral("Options"), QStringLiteral("Uppercase"), on);
    }
    void SetColoredView(bool on) { Coloring().ColoredView = on; }
    QColor TagColor() const {
        return QColor(Coloring().TagColorRed, Coloring().TagColorGreen, Coloring().TagColorBlue);
    }
    // One letter per character: "T" in the tag colour, "." black, "?" any other colour.
    QString ColorShape() const {
        QString shape;
        for (int i = 0; i < box->TextLength(); ++i) {
            const QColor c = box->ColorAt(i);
            shape += c == TagColor() ? u'T' : c == QColor(Qt::black) ? u'.' : u'?';
        }
        return shape;
    }
    // Colours [first, first + length) in the tag colour.
    void ColorAsTag(int first, int length) { box->ColorRanges({{first, length}}, TagColor()); }

    ColoringState savedColoring;
    DocumentWindow *window = nullptr;
    RichTextBox *box = nullptr;
};

} // namespace tarvane::test
