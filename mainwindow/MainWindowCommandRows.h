// The rows of the command table whose commands are the main window's own: the File commands
// that open and close documents, the Options, the Window arrangements and Help.
#pragma once

class CommandTable;
class frmMDI;

void addFileCommands(CommandTable& table, frmMDI& frame);
void addOptionCommands(CommandTable& table, frmMDI& frame);
void addWindowCommands(CommandTable& table, frmMDI& frame);
void addHelpCommands(CommandTable& table, frmMDI& frame);
