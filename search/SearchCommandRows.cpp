/*
 * Adds the Find, Find Next and Replace rows to the command table, each with its shortcut. Find and
 * Find Next share one callback that searches the frame's active document, looked up at run time.
 * Replace works on the window chosen with the command.
 */
#include "SearchCommandRows.h"

#include "Command.h"
#include "FindCommands.h"
#include "SearchActivePane.h"

void addSearchCommands(CommandTable& table, CommandContext& context, SearchState& state) {
    // The dialogs start from the window whose menu was used; the search runs over the frame's
    // active document, looked up when it runs.
    const frmFind::Search search = [&context, &state](QWidget* messageParent) {
        SearchActivePane(state, context.activeDocument(), context.ui(), messageParent);
    };
    table.add({.id = QStringLiteral("mnuSearchFind"), .caption = QStringLiteral("&Find"),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_F)},
               .run = [&context, &state, search](const CommandChoice& c) {
                   // A choice without a window does nothing.
                   if (c.window) FindCommand(state, *c.window, search, context.dialogOwner());
               }});
    table.add({.id = QStringLiteral("mnuSearchFindNext"), .caption = QStringLiteral("Find &Next"),
               .shortcuts = {QKeySequence(Qt::Key_F3)},
               .run = [&context, &state, search](const CommandChoice& c) {
                   if (c.window) FindNextCommand(state, *c.window, search, context.dialogOwner());
               }});
    table.add({.id = QStringLiteral("mnuSearchReplace"), .caption = QStringLiteral("&Replace..."),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_H)},
               .run = [&context, &state](const CommandChoice& c) {
                   // Replace gets no search callback, because its dialog searches the chosen
                   // window's input pane itself.
                   if (c.window) ReplaceCommand(state, *c.window, context.ui(), context.dialogOwner());
               }});
}
