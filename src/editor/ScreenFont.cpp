#include "editor/ScreenFont.h"

#include "core/SettingsStore.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "platform/CommonDialog.h"

namespace tarvane {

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
    const QString section = QStringLiteral("Screen Font");
    WriteSetting(section, QStringLiteral("Font Name"), chosen->name);
    WriteSetting(section, QStringLiteral("Font Size"), SingleText(chosen->size));
    WriteBool(section, QStringLiteral("Bold"), chosen->bold);
    WriteBool(section, QStringLiteral("Italic"), chosen->italic);
    ApplyScreenFont(box);
}

} // namespace tarvane
