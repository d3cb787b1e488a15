// The user's own words kept in a file: a plain UTF-8 list, one word a line, that the user may
// edit. Read whole and written atomically (as Save writes), so the list is never truncated or lost.
#pragma once

#include <QString>

#include "WordSuggestionSource.h"

// my-words.txt in the program's data folder.
QString defaultUserWordsPath();

// The list at `path` for the word suggestions. A file that does not exist yet is an empty list;
// its folder is made at the first write.
UserWordsStore userWordsFileAt(const QString& path);
