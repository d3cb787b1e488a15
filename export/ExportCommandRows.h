// The rows of the command table for the commands that take a document's Odia out (Export,
// Print) and bring Odia in (Paste Odia as Roman).
#pragma once

class CommandContext;
class CommandTable;
class FileCommands;
class WordSuggestionSource;

// words: how codes that stand for two letters are read when Odia is pasted.
void addExportCommands(CommandTable& table, CommandContext& context, FileCommands& files,
                       WordSuggestionSource& words);
