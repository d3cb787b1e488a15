#include "LegacyFontNames.h"

namespace {

// Lower case without quotes, spaces, hyphens and underscores, and without one trailing number.
QString comparable(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'\'' || c == u'"' || c == u' ' || c == u'-' || c == u'_') continue;
        out += c.toLower();
    }
    while (!out.isEmpty() && out.back().isDigit()) out.chop(1);
    return out;
}

// The style words a variant's name may end with, longest first.
constexpr const char16_t* kStyleSuffixes[] = {u"bolditalic", u"boldoblique", u"italic", u"oblique",
                                              u"regular",    u"normal",      u"bold",   u"bi",
                                              u"b",          u"i"};

}  // namespace

LegacyFontNames::LegacyFontNames(const QStringList& families) {
    for (const QString& f : families) families_ << comparable(f);
}

bool LegacyFontNames::matches(const QString& fontName) const {
    // A family list ("OR-TTSarala, serif") is taken by its first name.
    const QString first = fontName.section(u',', 0, 0);
    QString name = comparable(first);
    if (name.isEmpty()) return false;
    if (families_.contains(name)) return true;
    for (const char16_t* suffix : kStyleSuffixes) {
        const QString s = QString::fromUtf16(suffix);
        if (name.endsWith(s) && families_.contains(name.left(name.size() - s.size()))) return true;
    }
    return false;
}
