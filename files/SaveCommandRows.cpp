/*
 * Adds the Save and Save As rows to the command table; each row's action hands the document of the
 * chosen window to FileCommands.
 */
#include "SaveCommandRows.h"

#include "Command.h"
#include "FileCommands.h"
#include "frmNotePad.h"

// The rows capture `files` by reference, so it must outlive the table that runs them.
void addSaveCommands(CommandTable& table, FileCommands& files) {
    // Save writes the window whose menu was used, whichever window is active.
    table.add({.id = QStringLiteral("mnuFileSave"), .caption = QStringLiteral("&Save"),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_S)},
               .run = [&files](const CommandChoice& c) {
                   // A choice without a window does nothing.
                   if (c.window) files.Save(c.window->document());
               }});
    table.add({.id = QStringLiteral("mnuFileSaveAs"), .caption = QStringLiteral("Save &As..."),
               .run = [&files](const CommandChoice& c) {
                   if (c.window) files.SaveAs(c.window->document());
               }});
}
