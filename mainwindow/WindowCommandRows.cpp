// The Window menu's arrangements of the document windows.
#include "Command.h"
#include "MainWindowCommandRows.h"
#include "frmMDI.h"

// Each row calls frmMDI::Arrange with a code. 0 cascades, 1 stacks the windows in full-width
// bands, and 3 lines up the minimised ones. No row here passes code 2.
void addWindowCommands(CommandTable& table, frmMDI& frame) {
    table.add({.id = QStringLiteral("mnuWindowCascade"), .caption = QStringLiteral("&Cascade"),
               .run = [&frame](const CommandChoice&) { frame.Arrange(0); }});
    table.add({.id = QStringLiteral("mnuWindowTile"), .caption = QStringLiteral("&Tile"),
               .run = [&frame](const CommandChoice&) { frame.Arrange(1); }});
    table.add({.id = QStringLiteral("mnuWindowArrange"), .caption = QStringLiteral("&Arrange Icons"),
               .run = [&frame](const CommandChoice&) { frame.Arrange(3); }});
}
