#include "TextFileFormat.h"

#include <string_view>

#include "AsciiRuns.h"
#include "EngineText.h"
#include "TextDecoding.h"
#include "Windows1252.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");
const QString kCr = QStringLiteral("\r");

std::string_view byteView(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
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

}  // namespace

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
        raw = toQString(decoded.text);
        contents.format.utf8 = decoded.encoding == tamberlo::TextEncoding::Utf8;
    }
    contents.format.lineBreak = detectLineBreak(raw);
    contents.text = withCrLf(raw, contents.format.lineBreak);
    return contents;
}

QByteArray encodeTextFile(const QString& text, const TextFileFormat& format, TextFileFormat* written) {
    QString stored = text;
    if (format.lineBreak != kCrLf) stored.replace(kCrLf, format.lineBreak);
    std::string cp1252;
    const bool asUtf8 = format.utf8 || !tamberlo::toCp1252(toU16View(stored), cp1252);
    const QByteArray bytes = asUtf8 ? toBytes(tamberlo::encodeUtf8(toU16View(stored))) : toBytes(cp1252);
    if (written) {
        written->lineBreak = format.lineBreak;
        // Pure ASCII reads back as ASCII whichever way it was written.
        written->utf8 = asUtf8 && hasNonAscii(bytes);
    }
    return bytes;
}
