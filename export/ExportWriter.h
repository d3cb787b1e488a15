// What a format's writer takes and gives: the lines of a document, how the export is called and
// shown, and the file's bytes or the reason there are none.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What an export is called and how it is shown.
struct ExportStyle {
    QString title;       // the document's name, for formats that carry one
    QString fontFamily;  // the font the Odia is shown in
    bool odiaDigits = false;  // page numbers in Odia digits
};

// A file's bytes, or why it could not be made (a message for the user; nothing is written then).
struct ExportResult {
    QByteArray bytes;
    QString error;
};

// Which rendering of each line a format is written from.
enum class ExportLines { Unicode, LegacyCodes };

// A format written line by line, so that it can be written as the lines come: the start of the
// file, one terminated line, the end. The whole file is the three in order.
struct ExportLineWriter {
    QString (*head)(const ExportStyle& style);
    QString (*line)(const QString& line);
    QString (*tail)();
};
