#include "EscapedUtf8.h"

namespace {

// A stray byte b (80 to FF) reads as U+10FF00 + b, the pair DBFF, DF00 + b: a character of the
// last private-use plane, which a text pane holds as it holds any other. A valid sequence that
// reads as one of those characters itself is escaped byte for byte, so that every text read
// comes back as the same bytes.
constexpr char16_t kEscapeHigh = 0xDBFF;
constexpr char16_t kEscapeLowBase = 0xDF00;
constexpr char32_t kFirstEscaped = 0x10FF80;

bool isEscapeAt(QStringView text, qsizetype i) {
    return i + 1 < text.size() && text[i].unicode() == kEscapeHigh && text[i + 1].unicode() >= kEscapeLowBase + 0x80 &&
           text[i + 1].unicode() <= kEscapeLowBase + 0xFF;
}

void appendEscape(QString& text, unsigned char byte) {
    text += QChar(kEscapeHigh);
    text += QChar(char16_t(kEscapeLowBase + byte));
}

// The length of the valid UTF-8 sequence starting at `i` (0 for none) and its code point.
int sequenceAt(const QByteArray& bytes, qsizetype i, char32_t* codePoint) {
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    int length;
    char32_t min;
    char32_t cp;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    *codePoint = cp;
    return length;
}

}  // namespace

QString decodeEscapedUtf8(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    auto flushRun = [&](qsizetype end) {
        if (end > runStart) text += QString::fromUtf8(bytes.constData() + runStart, end - runStart);
    };
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int length = sequenceAt(bytes, i, &cp);
        if (length > 0 && cp < kFirstEscaped) {
            i += length;
            continue;
        }
        flushRun(i);
        const int escaped = length > 0 ? length : 1;
        for (int k = 0; k < escaped; ++k) appendEscape(text, static_cast<unsigned char>(bytes[i + k]));
        i += escaped;
        runStart = i;
    }
    flushRun(bytes.size());
    return text;
}

QByteArray encodeEscapedUtf8(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isEscapeAt(text, i)) continue;
        bytes += QStringView(text).mid(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(text[i + 1].unicode() - kEscapeLowBase);
        ++i;
        runStart = i + 1;
    }
    bytes += QStringView(text).mid(runStart).toUtf8();
    return bytes;
}

EscapedUtf8Count countUtf8(const QByteArray& bytes) {
    EscapedUtf8Count count;
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int length = sequenceAt(bytes, i, &cp);
        if (length == 0) {
            ++count.strayBytes;
            ++i;
            continue;
        }
        if (length > 1) ++count.multiByteCharacters;
        i += length;
    }
    return count;
}

bool holdsEscapedBytes(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isEscapeAt(text, i)) return true;
    }
    return false;
}
