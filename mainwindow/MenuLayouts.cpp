/*
 * Lays out the two menu bars as fixed lists of command ids: one for the main window alone and one
 * for every document window. Entries name commands by id, and an entry may set its own caption or
 * shortcuts, as the frame's New and Open do. Each list is built on first call into a
 * function-local static, so the spans handed out stay valid for the rest of the run. The Help menu
 * is one shared layout, copied into both bars.
 */
#include "MenuLayouts.h"

namespace {

MenuEntry item(const char* id) { return MenuEntry::item(QString::fromLatin1(id)); }
// The default empty id gives an unnamed separator, as in the document Options menu.
MenuEntry separator(const char* id = "") { return MenuEntry::separator(QString::fromLatin1(id)); }
MenuEntry place(MenuEntry::Kind kind, const char* id = "", const char* caption = nullptr) {
    // The caption stays unset unless one is given. Among the placements here, only the Font
    // submenu passes one.
    MenuEntry entry{kind, QString::fromLatin1(id), {}, {}};
    if (caption) entry.caption = QString::fromLatin1(caption);
    return entry;
}

const MenuLayout& helpMenu() {
    // Built once, so both bars copy the same Help entries.
    static const MenuLayout menu{QStringLiteral("mnuHelp"), QStringLiteral("&Help"),
                                 {item("mnuHelpKeyboardMap"), item("mnuHelpAbout")}};
    return menu;
}

}  // namespace

std::span<const MenuLayout> frameMenuLayout() {
    // An immediately invoked lambda, because New and Open must be changed after item() makes them
    // and before the list is built.
    static const std::vector<MenuLayout> layout = [] {
        // New and Open without shortcuts, and Open without the dots of its dialog, as the main
        // window has always shown them.
        MenuEntry newItem = item("mnuFileNew");
        // An explicit empty list, rather than leaving shortcuts unset, is what keeps New's
        // shortcut off this menu.
        newItem.shortcuts = QList<QKeySequence>{};
        MenuEntry openItem = item("mnuFileOpen");
        openItem.caption = QStringLiteral("&Open");
        openItem.shortcuts = QList<QKeySequence>{};
        // The frame's bar holds only File, Options (the toolbar item) and Help. Its recent files
        // come last in File, after a named separator.
        return std::vector<MenuLayout>{
            {QStringLiteral("mnuFile"),
             QStringLiteral("&File"),
             {newItem, openItem, item("mnuFileConvertDocument"), item("mnuFileExit"), separator("mnuSeparator"),
              place(MenuEntry::Kind::RecentFiles, "mnuRecentFile")}},
            {QStringLiteral("mnuOptions"), QStringLiteral("&Options"), {item("mnuOptionsToolbar")}},
            helpMenu(),
        };
    }();
    return layout;
}

std::span<const MenuLayout> documentMenuLayout() {
    // No entry needs changing here, so a plain initialiser does. The window list is placed at the
    // end of the Window menu, after the arrangement commands.
    static const std::vector<MenuLayout> layout{
        {QStringLiteral("mnuFile"),
         QStringLiteral("&File"),
         {item("mnuFileNew"), item("mnuFileOpen"), item("mnuFileImport"), item("mnuFileConvertDocument"),
          item("mnuFileClose"), item("mnuFileSave"), item("mnuFileSaveAs"), item("mnuFileExport"),
          item("mnuFilePrint"), separator("mnuFSep"), item("mnuFileExit"),
          place(MenuEntry::Kind::RecentFiles, "mnuRecentFile")}},
        {QStringLiteral("mnuEdit"),
         QStringLiteral("&Edit"),
         {item("mnuEditUndo"), item("mnuEditRedo"), separator("mnuESep0"), item("mnuEditCut"), item("mnuEditCopy"),
          item("mnuEditPaste"), item("mnuEditPasteRoman"), item("mnuEditDelete"), separator("mnuESep1"),
          item("mnuEditSelectAll"), item("mnuEditTime")}},
        {QStringLiteral("mnuSearch"),
         QStringLiteral("&Search"),
         {item("mnuSearchFind"), item("mnuSearchFindNext"), item("mnuSearchReplace")}},
        {QStringLiteral("mnuOptions"),
         QStringLiteral("&Options"),
         {place(MenuEntry::Kind::Submenu, "mnuFont", "Input &Font..."), item("mnuOptionsToolbar"),
          item("mnuOptionsUnicode"), item("mnuOptionsOdiaFont"), item("mnuOptionsOdiaDigits"),
          item("mnuOptionsWordWrap"), item("mnuOptionsWordSuggestions"), item("mnuOptionsCheckSpelling"),
          item("mnuOptionsMyWords"), separator(), item("mnuOptionsLarger"), item("mnuOptionsSmaller"),
          item("mnuOptionsNormalSize")}},
        {QStringLiteral("mnuWindow"),
         QStringLiteral("&Window"),
         {item("mnuWindowCascade"), item("mnuWindowTile"), item("mnuWindowArrange"),
          place(MenuEntry::Kind::WindowList)}},
        helpMenu(),
    };
    return layout;
}
