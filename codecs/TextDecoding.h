// The one policy for reading text bytes: valid UTF-8 is read as UTF-8, anything else as
// Windows-1252, so every byte keeps a character. And UTF-8 encoding for writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamberlo {

enum class TextEncoding { Windows1252, Utf8 };

struct DecodedText {
    std::u16string text;
    TextEncoding encoding = TextEncoding::Windows1252;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::u16string> decodeUtf8(std::string_view bytes);
DecodedText decodeText(std::string_view bytes);

std::string encodeUtf8(std::u16string_view text);

// The code point at text[i] (joining a surrogate pair) and how many units it takes.
char32_t codePointAt(std::u16string_view text, std::size_t i, std::size_t* units = nullptr);

}  // namespace tamberlo
