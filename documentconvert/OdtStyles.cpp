/*
 * Gathers the style declarations of an .odt that decide a text's font, weight, slant and size, and
 * resolves them for a piece of text. read parses styles.xml, then content.xml. Font faces and
 * common styles from both parts go into shared tables, automatic styles into one table per part,
 * and the paragraph default style into its own slot. resolve walks the chain of styles the caller
 * gives and follows each one's parents, filling every property from the first style that sets it,
 * and finally from the paragraph default.
 */
#include "OdtStyles.h"

// Each namespace's prefix as the part declares it, or the usual one when it declares none, so
// names built with q match the part.
OdtNames::OdtNames(const XmlPartReader& part)
    : office(part.prefixOf(kOfficeNamespace).value_or(QStringLiteral("office"))),
      style(part.prefixOf(kStyleNamespace).value_or(QStringLiteral("style"))),
      text(part.prefixOf(kTextNamespace).value_or(QStringLiteral("text"))),
      fo(part.prefixOf(kFoNamespace).value_or(QStringLiteral("fo"))),
      svg(part.prefixOf(kSvgNamespace).value_or(QStringLiteral("svg"))) {}

namespace {
// Takes the first family of a list, trimmed and with its enclosing quotes removed: 'My Font',
// serif gives My Font.
QString unquoted(QString family) {
    family = family.section(u',', 0, 0).trimmed();
    if (family.size() >= 2 && (family.front() == u'\'' || family.front() == u'"')) family = family.mid(1, family.size() - 2);
    return family;
}
}  // namespace

std::optional<OdtStyles> OdtStyles::read(const QByteArray* styles, const QByteArray& content, QString* error) {
    OdtStyles s;
    QString why;
    // styles.xml is optional and read first; an error in either part is reported with that part's
    // name.
    if (styles && !s.read(*styles, s.stylesAutomatic_, &why)) {
        *error = QStringLiteral("styles.xml: %1").arg(why);
        return std::nullopt;
    }
    if (!s.read(content, s.contentAutomatic_, &why)) {
        *error = QStringLiteral("content.xml: %1").arg(why);
        return std::nullopt;
    }
    return s;
}

bool OdtStyles::read(const QByteArray& bytes, std::map<Key, Style>& automatic, QString* error) {
    XmlPartReader part(bytes);
    const OdtNames n(part);
    const QString fontFace = n.q(n.style, "font-face"), styleEl = n.q(n.style, "style"),
                  defaultStyle = n.q(n.style, "default-style"), textProps = n.q(n.style, "text-properties"),
                  autoStyles = n.q(n.office, "automatic-styles"), name = n.q(n.style, "name"),
                  family = n.q(n.style, "family"), parent = n.q(n.style, "parent-style-name"),
                  svgFamily = n.q(n.svg, "font-family"), body = n.q(n.office, "body");
    bool inAutomatic = false;
    Style* current = nullptr;
    XmlToken t;
    while (part.next(t)) {
        if (t.type == QXmlStreamReader::EndElement) {
            if (t.name == autoStyles) inAutomatic = false;
            if (t.name == styleEl || t.name == defaultStyle) current = nullptr;
            continue;
        }
        if (t.type != QXmlStreamReader::StartElement) continue;
        // Stops at office:body, so the text itself is never scanned.
        if (t.name == body) break;  // the styles all come before the text
        if (t.name == autoStyles) {
            inAutomatic = true;
        } else if (t.name == fontFace) {
            // Font faces are kept by declared name, mapped to their family; a later declaration of
            // the same name replaces the earlier one.
            fontFaces_[attributeValue(t.attributes, name)] = unquoted(attributeValue(t.attributes, svgFamily));
        } else if (t.name == styleEl) {
            const Key key{attributeValue(t.attributes, family), attributeValue(t.attributes, name)};
            // Styles are keyed by family and name, so a paragraph style and a text style with one
            // name stay apart; a repeated key reuses the entry and overwrites its parent.
            Style& s = inAutomatic ? automatic[key] : named_[key];
            s.parent = attributeValue(t.attributes, parent);
            current = &s;
        } else if (t.name == defaultStyle && attributeValue(t.attributes, family) == u"paragraph") {
            // Only the paragraph family's default style is kept; emplace resets it, so a later one
            // replaces the earlier.
            defaultParagraph_.emplace();
            current = &*defaultParagraph_;
        } else if (t.name == textProps && current) {
            OdtTextProperties& p = current->props;
            // An attribute absent from the element leaves the slot as it was.
            auto take = [&](std::optional<QString>& slot, const QString& attr) {
                const QString v = attributeValue(t.attributes, attr);
                if (!v.isNull()) slot = v;
            };
            // A declared font name, kept as is until the declarations are all read.
            take(p.font, n.q(n.style, "font-name"));
            // fo:font-family counts only when no style:font-name is given on the element.
            if (!p.font) {
                const QString v = attributeValue(t.attributes, n.q(n.fo, "font-family"));
                if (!v.isNull()) p.font = QStringLiteral("\x01") + unquoted(v);
            }
            take(p.fontComplex, n.q(n.style, "font-name-complex"));
            if (!p.fontComplex) {
                const QString v = attributeValue(t.attributes, n.q(n.style, "font-family-complex"));
                if (!v.isNull()) p.fontComplex = QStringLiteral("\x01") + unquoted(v);
            }
            take(p.weight, n.q(n.fo, "font-weight"));
            take(p.slant, n.q(n.fo, "font-style"));
            take(p.size, n.q(n.fo, "font-size"));
            take(p.weightComplex, n.q(n.style, "font-weight-complex"));
            take(p.slantComplex, n.q(n.style, "font-style-complex"));
            take(p.sizeComplex, n.q(n.style, "font-size-complex"));
        }
    }
    *error = part.error();
    // Success means the parser reported no error; the message is passed back either way.
    return error->isEmpty();
}

const OdtStyles::Style* OdtStyles::find(bool inContent, const Key& key) const {
    // The part's own automatic styles are checked first, then the common styles; a key found in
    // neither gives null.
    const auto& automatic = inContent ? contentAutomatic_ : stylesAutomatic_;
    if (const auto it = automatic.find(key); it != automatic.end()) return &it->second;
    if (const auto it = named_.find(key); it != named_.end()) return &it->second;
    return nullptr;
}

void OdtStyles::fill(OdtTextProperties& out, const Style& s) const {
    // A font named through a declaration is looked up there; fo:font-family is marked \x01.
    auto font = [&](std::optional<QString>& slot, const std::optional<QString>& v) {
        // A slot already filled by a nearer style is kept.
        if (slot || !v) return;
        if (v->startsWith(u'\x01')) {
            slot = v->mid(1);
        } else {
            const auto it = fontFaces_.find(*v);
            // A declared name with no matching font face is used as the family itself.
            slot = it == fontFaces_.end() ? *v : it->second;
        }
    };
    font(out.font, s.props.font);
    font(out.fontComplex, s.props.fontComplex);
    auto plain = [](std::optional<QString>& slot, const std::optional<QString>& v) {
        if (!slot && v) slot = v;
    };
    plain(out.weight, s.props.weight);
    plain(out.slant, s.props.slant);
    plain(out.size, s.props.size);
    plain(out.weightComplex, s.props.weightComplex);
    plain(out.slantComplex, s.props.slantComplex);
    plain(out.sizeComplex, s.props.sizeComplex);
}

OdtTextProperties OdtStyles::resolve(bool inContent, const std::vector<StyleRef>& chain) const {
    OdtTextProperties out;
    // Earlier refs fill first, so the caller's innermost style wins over the paragraph's.
    for (const StyleRef& ref : chain) {
        Key key{ref.family, ref.name};
        const Style* s = find(inContent, key);
        // Each ref's parent chain is followed at most 32 steps, so a parent loop ends; an unknown
        // name ends it early.
        for (int depth = 0; s && depth < 32; ++depth) {
            fill(out, *s);
            if (s->parent.isEmpty()) break;
            // Looking up with inContent false skips content.xml's automatic styles but still
            // checks styles.xml's before the common ones.
            s = find(false, Key{ref.family, s->parent});  // parents are named styles
        }
    }
    // The paragraph default style fills last, so it supplies only what no style in the chain set.
    if (defaultParagraph_) fill(out, *defaultParagraph_);
    return out;
}
