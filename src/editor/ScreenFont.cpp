#include "editor/ScreenFont.h"

#include "editor/EditorFrame.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "platform/CommonDialog.h"

#include <QApplication>

namespace tarvane {

namespace {

void StoreScreenFont(const FontChoice &font) {
    ChangeSettings([&](SettingsEdit &edit) {
        edit.WriteSetting(setting::FontName, font.name);
        edit.WriteSetting(setting::FontSize, SingleText(font.size));
        edit.WriteSetting(setting::FontBold, font.bold);
        edit.WriteSetting(setting::FontItalic, font.italic);
    });
}

} // namespace

void ChooseScreenFont(RichTextBox *box) {
    if (!box)
        return;
    FontChoice initial;
    initial.name = box->SelFontName();
    initial.size = box->SelFontSize();
    initial.bold = box->SelBold();
    initial.italic = box->SelItalic();
    const std::optional<FontChoice> chosen = Dialogs().ShowFont(initial);
    if (!chosen)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StoreScreenFont(*chosen);
    // The conversion box, emptied, takes the font too: fragments made from now on carry it.
    if (EditorFrame *frame = CurrentFrame())
        frame->conversionBox()->SetText(QString());
    ApplyScreenFont(box);
    // The whole text takes the font; the caret stands at the start.
    box->SetSelection(0, 0);
    QApplication::restoreOverrideCursor();
}

} // namespace tarvane
