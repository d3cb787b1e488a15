// Windows-1252, the 8-bit code page of the legacy font's glyph codes and the fallback
// encoding of text files that are not UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tamberlo {

// The character of an 8-bit code. Total: the five codes Windows-1252 leaves undefined
// (81 8D 8F 90 9D) map to the C1 controls of the same value, as Windows itself does.
char16_t cp1252ToChar(unsigned char code);

// The 8-bit code of a character, or -1 when Windows-1252 has none.
int charToCp1252(char16_t ch);

// Whole strings. toCp1252 fails (returns false) at the first character without a code and
// reports its index.
std::u16string fromCp1252(std::string_view bytes);
bool toCp1252(std::u16string_view text, std::string& out, std::size_t* badIndex = nullptr);

// A string of glyph codes written as Windows-1252 characters (for tables and tests).
std::u16string glyphsFromCodes(std::string_view codes);

}  // namespace tamberlo
