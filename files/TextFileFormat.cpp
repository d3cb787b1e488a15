#include "TextFileFormat.h"

#include <string_view>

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
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) return true;
    }
    return false;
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++crlf;
                ++i;
            } else {
                ++cr;
            }
        } else if (text[i] == u'\n') {
            ++lf;
        }
    }
    if (crlf >= lf && crlf >= cr) return kCrLf;
    return lf >= cr ? kLf : kCr;
}

TextFileContents decodeTextFile(const QByteArray& bytes) {
    const tamberlo::DecodedText decoded = tamberlo::decodeText(byteView(bytes));
    const QString raw = toQString(decoded.text);
    TextFileContents contents;
    contents.format.lineBreak = detectLineBreak(raw);
    contents.format.utf8 = decoded.encoding == tamberlo::TextEncoding::Utf8 && hasNonAscii(bytes);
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
