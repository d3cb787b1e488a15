/*
 * Registers three command-table rows whose ids match frmNotePad's menu fields: Export, Print and
 * Paste Odia as Roman. Each row's run lambda captures context, files or words by reference, so
 * these must outlive the table.
 */
#include "ExportCommandRows.h"

#include "Command.h"
#include "ExportCommands.h"
#include "FileCommands.h"
#include "OdiaImport.h"
#include "WordSuggestionSource.h"
#include "frmNotePad.h"

void addExportCommands(CommandTable& table, CommandContext& context, FileCommands& files,
                       WordSuggestionSource& words) {
    // Export and Print, like Save, act on the window whose menu was used.
    table.add({.id = QStringLiteral("mnuFileExport"), .caption = QStringLiteral("&Export Odia..."),
               .run = [&context, &files](const CommandChoice& c) {
                   // A choice that carries no window does nothing.
                   if (!c.window) return;
                   // A path counts as an open document when FileCommands finds a window showing
                   // that file.
                   ExportOdia(c.window->document(), context.ui(), context.dialogOwner(),
                              [&files](const QString& path) { return files.windowOfFile(path) != nullptr; });
               }});
    table.add({.id = QStringLiteral("mnuFilePrint"), .caption = QStringLiteral("&Print..."),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_P)},
               .run = [&context](const CommandChoice& c) {
                   if (c.window) PrintOdia(c.window->document(), context.ui(), context.dialogOwner());
               }});
    // Like Paste, on the active document.
    table.add({.id = QStringLiteral("mnuEditPasteRoman"), .caption = QStringLiteral("Paste Odia as &Roman"),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
               .run = [&context, &words](const CommandChoice&) {
                   // This row ignores the choice's window and uses context.activeDocument(). The
                   // judge is taken from words afresh at each run, so it reflects the current word
                   // data.
                   PasteOdiaAsRoman(context.activeDocument(), words.legacyCodeJudge());
               }});
}
