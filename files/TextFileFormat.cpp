#include "TextFileFormat.h"

#include <string_view>

#include "AsciiRuns.h"
#include "EscapedUtf8.h"
#include "TextDecoding.h"
#include "Windows1252.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");
const QString kCr = QStringLiteral("\r");

std::string_view byteView(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The codecs work on UTF-16 strings of their own; these pass text over without changing a unit.
std::u16string_view utf16Of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString fromUtf16(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

QByteArray toBytes(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool hasNonAscii(const QByteArray& bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    return tamberlo::asciiPrefix(bytes.constData(), size) != size;
}

// The file's own line break ends a line; any other CR or LF is a character of its line, as
// the text model keeps it, so that writing the lines back with that break gives the same bytes.
QString withCrLf(const QString& text, const QString& lineBreak) {
    if (lineBreak == kCrLf) return text;
    QString out = text;
    out.replace(lineBreak, kCrLf);
    return out;
}

// UTF-8 with a stray byte or two (a file cut in the middle of a character, one pasted Latin-1
// letter) rather than Windows-1252: at least as many of its bytes form UTF-8 characters as stand alone.
bool looksLikeUtf8(const QByteArray& bytes) {
    const EscapedUtf8Count count = countUtf8(bytes);
    return count.multiByteCharacters > 0 && count.multiByteCharacters >= count.strayBytes;
}

// Whether the text has a character beyond ASCII that Windows-1252 writes in one byte.
bool hasWindows1252Letters(const QString& text) {
    std::string cp1252;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) continue;
        if (tamberlo::toCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(&c), 1), cp1252)) return true;
    }
    return false;
}

}  // namespace

EncodingQuestion encodingQuestion(const QString& text, const TextFileFormat& format) {
    if (format.utf8) return holdsEscapedBytes(text) ? EncodingQuestion::StrayBytes : EncodingQuestion::None;
    std::string cp1252;
    if (tamberlo::toCp1252(utf16Of(text), cp1252)) return EncodingQuestion::None;
    // Text that is ASCII but for the new characters keeps its bytes in UTF-8.
    return hasWindows1252Letters(text) ? EncodingQuestion::NotInWindows1252 : EncodingQuestion::None;
}

QString detectLineBreak(const QString& text) {
    qsizetype crlf = 0, lf = 0, cr = 0;
    const QChar* const data = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c > u'\r') continue;  // neither CR nor LF, as nearly every character
        if (c == u'\r') {
            if (i + 1 < size && data[i + 1] == u'\n') {
                ++crlf;
                ++i;
            } else {
                ++cr;
            }
        } else if (c == u'\n') {
            ++lf;
        }
    }
    if (crlf >= lf && crlf >= cr) return kCrLf;
    return lf >= cr ? kLf : kCr;
}

TextFileContents decodeTextFile(const QByteArray& bytes) {
    TextFileContents contents;
    QString raw;
    if (!hasNonAscii(bytes)) {
        // ASCII, as most files are, reads the same in UTF-8 and Windows-1252 (and has no byte
        // order mark): widened as it stands.
        raw = QString::fromLatin1(bytes);
        contents.format.utf8 = false;
    } else {
        const tamberlo::DecodedText decoded = tamberlo::decodeText(byteView(bytes));
        if (decoded.encoding == tamberlo::TextEncoding::Utf8) {
            raw = fromUtf16(decoded.text);
            contents.format.utf8 = true;
        } else if (looksLikeUtf8(bytes)) {
            raw = decodeEscapedUtf8(bytes);
            contents.format.utf8 = true;
        } else {
            raw = fromUtf16(decoded.text);
            contents.format.utf8 = false;
        }
    }
    contents.format.lineBreak = detectLineBreak(raw);
    contents.text = withCrLf(raw, contents.format.lineBreak);
    return contents;
}

QByteArray encodeTextFile(const QString& text, const TextFileFormat& format, TextFileFormat* written) {
    QString stored = text;
    if (format.lineBreak != kCrLf) stored.replace(kCrLf, format.lineBreak);
    std::string cp1252;
    const bool asUtf8 = format.utf8 || !tamberlo::toCp1252(utf16Of(stored), cp1252);
    const QByteArray bytes = asUtf8 ? encodeEscapedUtf8(stored) : toBytes(cp1252);
    if (written) {
        written->lineBreak = format.lineBreak;
        // Pure ASCII reads back as ASCII whichever way it was written.
        written->utf8 = asUtf8 && hasNonAscii(bytes);
    }
    return bytes;
}
