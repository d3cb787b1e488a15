// File names as the system keeps them: bytes. A name that is valid UTF-8 reads as its text; a name
// that is not (an old Latin-1 name, say) keeps each stray byte as a character of its own, so that
// the name goes back to the system exactly as it came, whatever Qt's own conversion would make of
// it.
#pragma once

#include "EscapedUtf8.h"

inline QString decodeFileName(const QByteArray& bytes) { return decodeEscapedUtf8(bytes); }
inline QByteArray encodeFileName(const QString& name) { return encodeEscapedUtf8(name); }
