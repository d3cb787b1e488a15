// The Search commands' rows of the command table.
#pragma once

class CommandContext;
class CommandTable;
struct SearchState;

void addSearchCommands(CommandTable& table, CommandContext& context, SearchState& state);
