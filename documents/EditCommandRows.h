// The Edit commands' rows of the command table.
#pragma once

class CommandContext;
class CommandTable;

void addEditCommands(CommandTable& table, CommandContext& context);
