// The rows of the command table for Save and Save As.
#pragma once

class CommandTable;
class FileCommands;

void addSaveCommands(CommandTable& table, FileCommands& files);
