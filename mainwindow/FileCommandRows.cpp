// The File commands that open documents, close them and end the run.
#include "Command.h"
#include "MainWindowCommandRows.h"
#include "frmMDI.h"

void addFileCommands(CommandTable& table, frmMDI& frame) {
    table.add({.id = QStringLiteral("mnuFileNew"), .caption = QStringLiteral("&New"),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_N)}, .icon = QStringLiteral("document-new"),
               .run = [&frame](const CommandChoice&) { frame.NewDocument(); }});
    table.add({.id = QStringLiteral("mnuFileOpen"), .caption = QStringLiteral("&Open..."),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_O)}, .icon = QStringLiteral("document-open"),
               .run = [&frame](const CommandChoice&) { frame.PromptAndOpenFile(); }});
    table.add({.id = QStringLiteral("mnuFileImport"), .caption = QStringLiteral("&Import Odia Text..."),
               .run = [&frame](const CommandChoice&) { frame.ImportOdiaText(); }});
    table.add({.id = QStringLiteral("mnuFileConvertDocument"), .caption = QStringLiteral("Convert &Legacy Document..."),
               .run = [&frame](const CommandChoice&) { frame.ConvertLegacyDocumentFile(); }});
    table.add({.id = QStringLiteral("mnuFileClose"), .caption = QStringLiteral("&Close"),
               .run = [](const CommandChoice& c) {
                   if (c.window) c.window->requestClose();
               }});
    // Exit from a document window closes the main window, asking every document first; the main
    // window's own Exit, on screen only while no document is open, ends the run at once.
    table.add({.id = QStringLiteral("mnuFileExit"), .caption = QStringLiteral("E&xit"),
               .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Q)},
               .run = [&frame](const CommandChoice& c) {
                   if (c.window) frame.close();
                   else frame.ExitAtOnce();
               }});
    // The recent files, one item each.
    table.add({.id = QStringLiteral("mnuRecentFile"),
               .run = [&frame](const CommandChoice& c) { frame.OpenRecentFile(c.item); }});
}
