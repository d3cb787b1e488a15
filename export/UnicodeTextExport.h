// The Odia as a plain text file: UTF-8 without a byte order mark, every line ended by LF.
#pragma once

#include <QByteArray>
#include <QStringList>

#include "ExportWriter.h"

// `lines` as the document holds them; an empty last line (the document ended with a line break)
// adds nothing, so a text and the same text with a final break export alike.
QByteArray unicodeTextBytes(const QStringList& lines);

// Line by line: nothing before or after, each line followed by LF.
extern const ExportLineWriter kUnicodeTextLines;

// The lines that a file ends each one of with a break: `lines` without an empty last one.
QStringList terminatedLines(const QStringList& lines);
