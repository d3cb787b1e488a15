/*
 * Reads word/styles.xml in one pass into a table of styles by styleId, each with its basedOn, the
 * fonts its w:rFonts names and its bold, italic and size properties. The same pass also records
 * the document defaults from w:rPrDefault and the default paragraph style. Once read has filled
 * that state, resolve and look answer for each run by walking the run style's basedOn chain, then
 * the paragraph style's, then the defaults, and keeping the first value found. Each walk stops
 * after 32 styles, so a basedOn loop ends.
 */
#include "DocxStyles.h"

#include <vector>

namespace {
// With an empty prefix (the namespace is the default one) the local name stands alone: "w" and
// "rFonts" give "w:rFonts", and an empty prefix gives "rFonts".
QString qualified(const QString& prefix, const char* local) {
    return prefix.isEmpty() ? QString::fromLatin1(local) : prefix + u':' + QLatin1String(local);
}
}  // namespace

void DocxStyles::readFonts(const QXmlStreamAttributes& attributes, const QString& w, Fonts& fonts) {
    // A theme attribute wins over the plain one and sets the slot to an empty string, which counts
    // as set, so later lookups stop there; when both attributes are absent the slot is left as it
    // was.
    auto take = [&](std::optional<QString>& slot, const char* name, const char* theme) {
        if (!attributeValue(attributes, qualified(w, theme)).isNull()) {
            slot = QString();
        } else if (const QString v = attributeValue(attributes, qualified(w, name)); !v.isNull()) {
            slot = v;
        }
    };
    take(fonts.ascii, "ascii", "asciiTheme");
    take(fonts.hAnsi, "hAnsi", "hAnsiTheme");
}

std::optional<DocxStyles> DocxStyles::read(const QByteArray& bytes, QString* error) {
    DocxStyles styles;
    XmlPartReader part(bytes);
    // The prefix the part binds to the WordprocessingML namespace, or "w" when it declares none.
    const QString w = part.prefixOf(kWordNamespace).value_or(QStringLiteral("w"));
    const QString style = qualified(w, "style"), basedOn = qualified(w, "basedOn"),
                  rFonts = qualified(w, "rFonts"), rPrDefault = qualified(w, "rPrDefault"),
                  styleId = qualified(w, "styleId"), val = qualified(w, "val"), type = qualified(w, "type"),
                  isDefault = qualified(w, "default");
    const QString rPr = qualified(w, "rPr");
    // The open style and whether w:rPrDefault is open; run properties and fonts are stored into
    // whichever is set.
    Style* current = nullptr;
    bool inDefaults = false;
    std::vector<QString> path;  // the open elements
    XmlToken t;
    while (part.next(t)) {
        if (t.type == QXmlStreamReader::StartElement) {
            // A property of a style's own run properties or of the defaults' (not of a table
            // style's conditional formats, which sit deeper).
            const bool lookProperty = path.size() >= 2 && path.back() == rPr &&
                                      (path[path.size() - 2] == style || path[path.size() - 2] == rPrDefault) &&
                                      t.name.startsWith(w.isEmpty() ? QString() : w + u':') &&
                                      isLookProperty(QStringView(t.name).mid(w.isEmpty() ? 0 : w.size() + 1));
            // The test above runs before this push, so path.back() is the parent: a w:b under
            // w:style/w:rPr or w:rPrDefault/w:rPr counts, one under w:style/w:tblStylePr/w:rPr
            // does not.
            path.push_back(t.name);
            if (lookProperty && (inDefaults || current)) {
                Look& look = inDefaults ? styles.defaultLook_ : current->look;
                // Stored by local name; a repeated property with the same name replaces the
                // earlier value.
                look[t.name.section(u':', -1)] = attributeValue(t.attributes, val);
            }
            if (t.name == style) {
                const QString id = attributeValue(t.attributes, styleId);
                // operator[] creates the entry, so a repeated styleId adds to the same style.
                current = &styles.styles_[id];
                const QString d = attributeValue(t.attributes, isDefault);
                // Only a paragraph style with w:default of "1" or "true" is taken; when several
                // are, the last one read wins.
                if (attributeValue(t.attributes, type) == u"paragraph" && (d == u"1" || d == u"true")) {
                    styles.defaultParagraphStyle_ = id;
                }
            } else if (t.name == rPrDefault) {
                inDefaults = true;
            } else if (t.name == basedOn && current) {
                current->basedOn = attributeValue(t.attributes, val);
            } else if (t.name == rFonts) {
                if (inDefaults) readFonts(t.attributes, w, styles.defaults_);
                else if (current) readFonts(t.attributes, w, current->fonts);
            }
        } else if (t.type == QXmlStreamReader::EndElement) {
            if (!path.empty()) path.pop_back();
            // Closing a style or the defaults stops further properties from being stored into it.
            if (t.name == style) current = nullptr;
            if (t.name == rPrDefault) inDefaults = false;
        }
    }
    // A parse error discards everything read and gives the reason instead.
    if (!part.error().isEmpty()) {
        *error = part.error();
        return std::nullopt;
    }
    return styles;
}

void DocxStyles::fill(Fonts& fonts, const QString& styleId) const {
    QString id = styleId;
    // Stops once both slots are set, on an empty or unknown id, or after 32 styles; each style
    // fills only the slots still empty, so the nearest style's font wins.
    for (int depth = 0; depth < 32 && !id.isEmpty() && !(fonts.ascii && fonts.hAnsi); ++depth) {
        const auto it = styles_.find(id);
        if (it == styles_.end()) return;
        if (!fonts.ascii) fonts.ascii = it->second.fonts.ascii;
        if (!fonts.hAnsi) fonts.hAnsi = it->second.fonts.hAnsi;
        id = it->second.basedOn;
    }
}

DocxStyles::Fonts DocxStyles::resolve(const Fonts& direct, const QString& runStyle,
                                      const QString& paragraphStyle) const {
    // Example: a run naming only w:ascii="Arial", whose character style sets w:hAnsiTheme, gets
    // ascii Arial and hAnsi empty but set, so neither the paragraph style nor the defaults are
    // consulted.
    Fonts f = direct;
    fill(f, runStyle);
    // A paragraph with no style of its own uses the default paragraph style found by read.
    fill(f, paragraphStyle.isEmpty() ? defaultParagraphStyle_ : paragraphStyle);
    if (!f.ascii) f.ascii = defaults_.ascii;
    if (!f.hAnsi) f.hAnsi = defaults_.hAnsi;
    return f;
}

bool DocxStyles::isLookProperty(QStringView local) {
    return local == u"b" || local == u"bCs" || local == u"i" || local == u"iCs" || local == u"sz" || local == u"szCs";
}

void DocxStyles::fill(Look& look, const QString& styleId) const {
    QString id = styleId;
    // This walk has no early stop: it follows the whole chain, up to 32 styles, because any style
    // on it may add a property not yet seen.
    for (int depth = 0; depth < 32 && !id.isEmpty(); ++depth) {
        const auto it = styles_.find(id);
        if (it == styles_.end()) return;
        look.insert(it->second.look.begin(), it->second.look.end());  // the nearer style's value stays
        id = it->second.basedOn;
    }
}

DocxStyles::Look DocxStyles::look(const QString& runStyle, const QString& paragraphStyle) const {
    Look look;
    fill(look, runStyle);
    fill(look, paragraphStyle.isEmpty() ? defaultParagraphStyle_ : paragraphStyle);
    // The defaults come last and insert keeps keys already present, so they add only what no style
    // set; a run style with b, a paragraph style with sz 24 and defaults with sz 22 give b and sz
    // 24.
    look.insert(defaultLook_.begin(), defaultLook_.end());
    return look;
}
