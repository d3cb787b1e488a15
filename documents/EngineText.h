// The engine works on UTF-16 strings of its own; these pass text between it and Qt without
// changing a unit, and make the line converter the output pane uses.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

#include "LiveOutput.h"
#include "clsOriya.h"

inline std::u16string_view toU16View(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline QString toQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// One input line converted by `converter`: Unicode Odia, or the legacy font's glyph codes.
inline LiveOutput::LineConverter lineConverter(const tamberlo::clsOriya& converter, bool unicode) {
    if (unicode) {
        return [&converter](const QString& line) { return toQString(converter.romanToUnicode(toU16View(line))); };
    }
    return [&converter](const QString& line) { return toQString(converter.romanToOdia(toU16View(line))); };
}
