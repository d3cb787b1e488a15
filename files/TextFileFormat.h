// How a document's text is kept in a file. Reading: valid UTF-8 is read as UTF-8, and so is UTF-8
// with a few stray bytes (each kept as a character of its own, so that it is written back as it
// was); anything else as Windows-1252, so every byte keeps a character. The line break the file uses most (CR LF, LF
// or CR) ends its lines; any other CR or LF stays a character inside its line. Writing puts back
// that line break, and Windows-1252 where every character has a code there, otherwise UTF-8. A
// file read and written again without edits comes back byte for byte.
#pragma once

#include <QByteArray>
#include <QString>

struct TextFileFormat {
    QString lineBreak = QStringLiteral("\r\n");
    // The file held UTF-8 beyond ASCII: it is written back as UTF-8 even where Windows-1252
    // would do, so that it does not silently change its encoding.
    bool utf8 = false;
};

struct TextFileContents {
    QString text;  // lines joined by CR LF, as the panes hold them
    TextFileFormat format;
};

TextFileContents decodeTextFile(const QByteArray& bytes);

// The bytes of a pane's text (lines joined by CR LF) in `format`. `written`, when given, receives
// the format the bytes are in, as reading them back would find it.
QByteArray encodeTextFile(const QString& text, const TextFileFormat& format,
                          TextFileFormat* written = nullptr);

// The line break a text uses most ("\r\n", "\n" or "\r"); CR LF when it has none or on a tie.
QString detectLineBreak(const QString& text);

// What must be asked before the text is written in `format`: nothing, or whether to save as UTF-8
// because the file held bytes that are not UTF-8, or because Windows-1252 cannot hold the text as
// it is now and UTF-8 would change the bytes of its other characters.
enum class EncodingQuestion { None, StrayBytes, NotInWindows1252 };
EncodingQuestion encodingQuestion(const QString& text, const TextFileFormat& format);
