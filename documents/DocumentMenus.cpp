// A document window's menus, built from the command table, under the names the program gives
// its menus and items.
#include <utility>

#include "frmNotePad.h"

namespace {

// Each menu id paired with the member that receives the built menu; the ids must match the ones
// the menu layout uses, since buildMenus looks each one up by name.
const std::pair<const char*, QMenu* frmNotePad::*> kMenus[] = {
    {"mnuFile", &frmNotePad::mnuFile},       {"mnuEdit", &frmNotePad::mnuEdit},
    {"mnuSearch", &frmNotePad::mnuSearch},   {"mnuOptions", &frmNotePad::mnuOptions},
    {"mnuFont", &frmNotePad::mnuFont},       {"mnuWindow", &frmNotePad::mnuWindow},
    {"mnuHelp", &frmNotePad::mnuHelp},
};

// The same for items, separators included, which are stored as actions too; these ids are the
// command table's ids, such as "mnuEditUndo" from addEditCommands.
const std::pair<const char*, QAction* frmNotePad::*> kItems[] = {
    {"mnuFileNew", &frmNotePad::mnuFileNew},
    {"mnuFileOpen", &frmNotePad::mnuFileOpen},
    {"mnuFileImport", &frmNotePad::mnuFileImport},
    {"mnuFileConvertDocument", &frmNotePad::mnuFileConvertDocument},
    {"mnuFileClose", &frmNotePad::mnuFileClose},
    {"mnuFileSave", &frmNotePad::mnuFileSave},
    {"mnuFileSaveAs", &frmNotePad::mnuFileSaveAs},
    {"mnuFileExport", &frmNotePad::mnuFileExport},
    {"mnuFilePrint", &frmNotePad::mnuFilePrint},
    {"mnuFSep", &frmNotePad::mnuFSep},
    {"mnuFileExit", &frmNotePad::mnuFileExit},
    {"mnuEditUndo", &frmNotePad::mnuEditUndo},
    {"mnuEditRedo", &frmNotePad::mnuEditRedo},
    {"mnuESep0", &frmNotePad::mnuESep0},
    {"mnuEditCut", &frmNotePad::mnuEditCut},
    {"mnuEditCopy", &frmNotePad::mnuEditCopy},
    {"mnuEditPaste", &frmNotePad::mnuEditPaste},
    {"mnuEditPasteRoman", &frmNotePad::mnuEditPasteRoman},
    {"mnuEditDelete", &frmNotePad::mnuEditDelete},
    {"mnuESep1", &frmNotePad::mnuESep1},
    {"mnuEditSelectAll", &frmNotePad::mnuEditSelectAll},
    {"mnuEditTime", &frmNotePad::mnuEditTime},
    {"mnuSearchFind", &frmNotePad::mnuSearchFind},
    {"mnuSearchFindNext", &frmNotePad::mnuSearchFindNext},
    {"mnuSearchReplace", &frmNotePad::mnuSearchReplace},
    {"mnuOptionsToolbar", &frmNotePad::mnuOptionsToolbar},
    {"mnuOptionsUnicode", &frmNotePad::mnuOptionsUnicode},
    {"mnuOptionsWordWrap", &frmNotePad::mnuOptionsWordWrap},
    {"mnuOptionsOdiaFont", &frmNotePad::mnuOptionsOdiaFont},
    {"mnuOptionsOdiaDigits", &frmNotePad::mnuOptionsOdiaDigits},
    {"mnuOptionsLarger", &frmNotePad::mnuOptionsLarger},
    {"mnuOptionsSmaller", &frmNotePad::mnuOptionsSmaller},
    {"mnuOptionsNormalSize", &frmNotePad::mnuOptionsNormalSize},
    {"mnuOptionsWordSuggestions", &frmNotePad::mnuOptionsWordSuggestions},
    {"mnuOptionsCheckSpelling", &frmNotePad::mnuOptionsCheckSpelling},
    {"mnuOptionsMyWords", &frmNotePad::mnuOptionsMyWords},
    {"mnuWindowCascade", &frmNotePad::mnuWindowCascade},
    {"mnuWindowTile", &frmNotePad::mnuWindowTile},
    {"mnuWindowArrange", &frmNotePad::mnuWindowArrange},
    {"mnuHelpKeyboardMap", &frmNotePad::mnuHelpKeyboardMap},
    {"mnuHelpAbout", &frmNotePad::mnuHelpAbout},
};

}  // namespace

void frmNotePad::buildMenus(const CommandTable& table, std::span<const MenuLayout> layout) {
    // The global qualifier reaches the free buildMenus, which this member of the same name would
    // otherwise hide.
    BuiltMenus built = ::buildMenus(table, layout, this, this);
    // Writes each looked-up menu into its member through the pointer-to-member from the table.
    for (const auto& [id, menu] : kMenus) this->*menu = built.menu(QString::fromLatin1(id));
    for (const auto& [id, item] : kItems) this->*item = built.item(QString::fromLatin1(id));
    mnuRecentFile = std::move(built.recentFiles);
    menuBar_ = std::move(built.bar);
    windowListMenu_ = built.windowList;
    // Refreshes the window list each time that menu is about to open, so it always shows the
    // current windows; skipped when the layout has no window list.
    if (windowListMenu_) connect(windowListMenu_, &QMenu::aboutToShow, this, &frmNotePad::refreshWindowList);
    // Must follow the member filling above: it reads mnuEdit's actions and does nothing while
    // mnuEdit is null.
    putEditShortcutsFirst();
    loadFonts();
}
