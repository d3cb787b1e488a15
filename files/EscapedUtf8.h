// UTF-8 that keeps every byte: valid sequences read as their characters, and each byte that is no
// part of one reads as a character of its own (U+10FF80 to U+10FFFF, in the last private-use
// plane), so that writing the text back gives the same bytes. For file names, which the system keeps as
// bytes, and for text files with a few stray bytes in their UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

QString decodeEscapedUtf8(const QByteArray& bytes);
QByteArray encodeEscapedUtf8(const QString& text);

struct EscapedUtf8Count {
    qsizetype multiByteCharacters = 0;  // valid sequences of two bytes or more
    qsizetype strayBytes = 0;           // bytes that are no part of a valid sequence
};
EscapedUtf8Count countUtf8(const QByteArray& bytes);

// Whether the text still holds a byte that was no part of valid UTF-8.
bool holdsEscapedBytes(const QString& text);
