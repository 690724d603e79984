/*
 * Rewrites the selected text in place. Each menu command carries its tool into
 * RunSelectedTextTool, which reads the selection as plain text, transforms that copy and writes it
 * back.
 */
#include "authoring/SelectedTextTools.h"

#include "core/TextHelpers.h"
#include "editor/CommandRegistry.h"
#include "editor/DocumentWindow.h"
#include "editor/RichTextBox.h"

namespace tarvane {

namespace {

// "&Special Text" holds the letter effects of the Insert menu's module.
constexpr MenuRow kToolsRows[] = {
    {1, "mnuToolsSelected", "&Selected Text"},
    {2, "mnuToolsSelectedRemove"},
    {2, "mnuToolsSelectedText", "&Special Text"},
    {3, "mnuToolsSelectedTextIndex0"},
    {3, "mnuToolsSelectedTextIndex1"},
    {3, "mnuToolsSelectedTextIndex2"},
    {2, "mnuToolsSelectedChange"},
    {2, "mnuToolsSelectedUpper"},
    {2, "mnuToolsSelectedLower"},
};

// Captures the tool by value, so one factory serves all four commands; without a window the
// command does nothing.
CommandAction Tool(SelectedTextTool tool) {
    return [tool](const CommandContext &c) {
        if (c.window)
            RunSelectedTextTool(c.window->txtHtml(), tool);
    };
}

} // namespace

void RunSelectedTextTool(RichTextBox *box, SelectedTextTool tool) {
    if (!box)
        return;
    QString text = box->SelText();
    switch (tool) {
    case SelectedTextTool::RemoveTags:
        // The colour is reset while the tagged text is still selected, ahead of the replacement
        // below.
        box->SetSelColor(Qt::black);
        text = RemoveTags(text);
        break;
    case SelectedTextTool::Uppercase:
        // Case changes cover the whole selection, markup included: "<b>Hi</b>" becomes
        // "<B>HI</B>".
        text = text.toUpper();
        break;
    case SelectedTextTool::Lowercase:
        text = text.toLower();
        break;
    case SelectedTextTool::Slashes:
        // Changes text itself, so "img\a.gif" becomes "img/a.gif".
        ReplaceAll(text, QStringLiteral("\\"), QStringLiteral("/"));
        break;
    }
    box->SetSelText(text);
}

void RegisterSelectedTextTools(CommandRegistry &r) {
    r.add({"mnuToolsSelectedRemove", "&Remove HTML Tags"}, Tool(SelectedTextTool::RemoveTags));
    r.add({"mnuToolsSelectedChange", "&Convert \\ to /"}, Tool(SelectedTextTool::Slashes));
    r.add({"mnuToolsSelectedUpper", "Make &Uppercase"}, Tool(SelectedTextTool::Uppercase));
    r.add({"mnuToolsSelectedLower", "Make &Lowercase"}, Tool(SelectedTextTool::Lowercase));
    // The commands above carry no condition of their own; this rule on their submenu requires a
    // window with a non-empty selection.
    r.addSubmenuRule(QStringLiteral("mnuToolsSelected"), [](const CommandContext &c) {
        return c.window && c.window->txtHtml()->SelLength() != 0;
    });
}

void PlaceSelectedTextTools(CommandRegistry &r) {
    r.addMenuItems(QStringLiteral("mnuTools"), kToolsRows);
}

} // namespace tarvane
