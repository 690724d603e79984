/*
 * Ties the wizards to the command registry, so that a menu item and, for most wizards, a toolbar
 * button start the same function. RegisterWizardCommands adds the commands and then the rows of
 * the Tools menu, which refer to commands by name. The URL wizard takes a path of its own: its
 * dialog only yields an address, and RunUrlWizardIntoSelection puts that into the text box of the
 * window in the command's context.
 */
#include "wizards/WizardCommands.h"

#include "editor/CommandRegistry.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "wizards/FrameWizard.h"
#include "wizards/HyperlinkWizard.h"
#include "wizards/ImageWizard.h"
#include "wizards/ListWizard.h"
#include "wizards/PageWizard.h"
#include "wizards/TargetWizard.h"
#include "wizards/UrlWizard.h"

namespace tarvane {

namespace {

// The eight rows up to mnuToolsTarget name commands that RegisterWizardCommands adds below, so an
// id has to change in both places. The three mnuToolsJava rows have no command added here.
constexpr MenuRow kToolsRows[] = {
    {1, "mnuToolsDocument"},
    {1, "mnuToolsFrame"},
    {1, "mnuToolsURL"},
    {1, "mnuToolsList"},
    {1, "mnuToolsImage"},
    {1, "mnuToolsRemote"},
    {1, "mnuToolsLocal"},
    {1, "mnuToolsTarget"},
    // The script wizards' commands are the authoring folder's.
    {1, "mnuToolsJava", "Javascript Wizards"},
    {2, "mnuToolsJavaScroll"},
    {2, "mnuToolsJavaClock"},
};

} // namespace

void RunUrlWizardIntoSelection(RichTextBox *box) {
    if (!box)
        return;
    // The returned text is not used, because "" can mean Cancel as well as an empty address taken
    // with Ok. UrlWizardAccepted tells the two apart, so an empty address at Ok still replaces the
    // selection.
    RunUrlWizard();
    if (!UrlWizardAccepted())
        return;
    // Taken before the insertion, since SetSelText moves the selection. With a start of 10 and an
    // address of 20 characters, SelStart is 30 afterwards and the range to colour is {10, 20}.
    const int first = box->SelStart();
    box->SetSelText(UrlWizardResult());
    const int length = box->SelStart() - first;
    // An empty address inserts nothing, so there is no range to colour.
    if (length > 0)
        box->ColorRanges({{first, length}}, Qt::black);
}

void RegisterWizardCommands(CommandRegistry &r) {
    r.add({"mnuToolsDocument", "&Page Wizard...", "Ctrl+F1"}, InActiveWindow(RunPageWizard),
          HasDocument);
    r.add({"tbPageWiz", "&Page Wizard...", "", "PageWiz", "Page Wizard", "Opens the Page Wizard"},
          InActiveWindow(RunPageWizard), HasDocument);
    r.add({"mnuToolsFrame", "&Frame Wizard...", "Ctrl+F2"}, InActiveWindow(RunFrameWizard),
          HasDocument);
    r.add({"tbFrameWiz", "&Frame Wizard...", "", "FrameWiz", "Frame Wizard",
           "Opens the frame wizard"},
          InActiveWindow(RunFrameWizard), HasDocument);
    // Not wrapped in InActiveWindow like the others, because the function wants the window's text
    // box. The window is tested here before it is used; a null box is handled by
    // RunUrlWizardIntoSelection.
    r.add(
        {"mnuToolsURL", "&URL Wizard...", "Ctrl+F3"},
        [](const CommandContext &c) {
            if (c.window)
                RunUrlWizardIntoSelection(c.window->txtHtml());
        },
        HasDocument);
    r.add({"mnuToolsList", "&List Wizard...", "Ctrl+F11"}, InActiveWindow(RunListWizard),
          HasDocument);
    r.add({"tbListWiz", "&List Wizard...", "", "ListWiz", "List Wizard", "Opens the List Wizard"},
          InActiveWindow(RunListWizard), HasDocument);
    r.add({"mnuToolsImage", "&Inline Image Wizard...", "Ctrl+F5"}, InActiveWindow(RunImageWizard),
          HasDocument);
    r.add({"tbImageWiz", "&Inline Image Wizard...", "", "ImageWiz", "Inline Image Wizard",
           "Opens the Inline Image Wizard"},
          InActiveWindow(RunImageWizard), HasDocument);
    r.add({"mnuToolsRemote", "&Remote Hyperlink Wizard...", "Ctrl+F7"},
          InActiveWindow(RunHyperlinkWizard), HasDocument);
    r.add({"tbRemoteWiz", "&Remote Hyperlink Wizard...", "", "RemoteWiz", "Remote Hyperlink Wizard",
           "Opens the Remote Hyperlink Wizard"},
          InActiveWindow(RunHyperlinkWizard), HasDocument);
    r.add({"mnuToolsLocal", "&Local Hyperlink Wizard...", "Ctrl+F8"},
          InActiveWindow(RunLocalWizard), HasDocument);
    r.add({"tbLocalWiz", "&Local Hyperlink Wizard...", "", "LocalWiz", "Local Hyperlink Wizard",
           "Opens the Local Hyperlink Wizard"},
          InActiveWindow(RunLocalWizard), HasDocument);
    r.add({"mnuToolsTarget", "&Target Wizard...", "Ctrl+F9"}, InActiveWindow(RunTargetWizard),
          HasDocument);
    // "Taget" is the description the toolbar has always shown.
    r.add({"tbTargetWiz", "&Target Wizard...", "", "TargetWiz", "Target Wizard",
           "Opens the Taget Wizard"},
          InActiveWindow(RunTargetWizard), HasDocument);
    r.addMenuItems(QStringLiteral("mnuTools"), kToolsRows);
}

} // namespace tarvane
