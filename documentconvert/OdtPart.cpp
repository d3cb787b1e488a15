#include "OdtPart.h"

#include <map>
#include <set>
#include <tuple>

#include "ParagraphStretches.h"

namespace {

// The automatic text style a converted piece is set in: the target font, with the bold, slant
// and size of the script it was in given to the script it is in now.
struct SpanStyle {
    QString weight, slant, size;
    bool operator<(const SpanStyle& o) const {
        return std::tie(weight, slant, size) < std::tie(o.weight, o.slant, o.size);
    }
};

QString quotedFamily(const QString& family) {
    return family.contains(u' ') ? u'\'' + family + u'\'' : family;
}

}  // namespace

PartResult convertOdtPart(const XmlPart& part, const OdtStyles& styles, const PartSettings& settings,
                          const QString& partName, DocumentReport& report) {
    PartResult result;
    const OdtNames n(part);
    const bool inContent = partName == u"content.xml";
    const bool toUnicode = settings.direction == ConversionDirection::LegacyToUnicode;
    const QString p = n.q(n.text, "p"), h = n.q(n.text, "h"), span = n.q(n.text, "span"), a = n.q(n.text, "a"),
                  styleName = n.q(n.text, "style-name"), textPrefix = n.text + u':';
    const std::vector<XmlToken>& tokens = part.tokens;
    ParagraphStretches stretches(settings.conversion, settings.direction, partName, report);
    // The elements a paragraph's text reads across without a break.
    const std::set<QString> joining{span, a, n.q(n.text, "soft-page-break"), n.q(n.text, "bookmark"),
                                    n.q(n.text, "bookmark-start"), n.q(n.text, "bookmark-end"),
                                    n.q(n.text, "reference-mark-start"), n.q(n.text, "reference-mark-end"),
                                    n.q(n.text, "change-start"), n.q(n.text, "change-end")};
    // Elements whose text is not the paragraph's text.
    const std::set<QString> foreign{n.q(n.text, "note"), n.q(n.text, "note-citation"), n.q(n.office, "annotation"),
                                    n.q(n.text, "ruby-text")};
    std::vector<std::size_t> open;  // start tokens of the open elements
    std::map<std::size_t, SpanStyle> spanOf;  // text token -> its converted pieces' style
    std::set<std::size_t> merged;             // text tokens taken into the one before them
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const XmlToken& t = tokens[k];
        if (t.type == QXmlStreamReader::StartElement) {
            if (t.name == p || t.name == h) {
                stretches.beginParagraph();
            } else if (!joining.contains(t.name)) {
                stretches.breakStretch();
            }
            open.push_back(k);
            continue;
        }
        if (t.type == QXmlStreamReader::EndElement) {
            if (t.name == p || t.name == h) {
                stretches.endParagraph();
            } else if (!joining.contains(t.name)) {
                stretches.breakStretch();
            }
            if (!open.empty()) open.pop_back();
            continue;
        }
        if (t.type != QXmlStreamReader::Characters) continue;
        // The paragraph holding the text, and the styles on the way to it.
        std::vector<OdtStyles::StyleRef> chain;
        bool inParagraph = false;
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            const XmlToken& e = tokens[*it];
            if (e.name == p || e.name == h) {
                chain.push_back({QStringLiteral("paragraph"), attributeValue(e.attributes, styleName)});
                inParagraph = true;
                break;
            }
            if (!e.name.startsWith(textPrefix) || foreign.contains(e.name)) break;
            if (e.name == span || e.name == a) {
                const QString s = attributeValue(e.attributes, styleName);
                if (!s.isEmpty()) chain.push_back({QStringLiteral("text"), s});
            }
        }
        if (!inParagraph) continue;
        QString text = t.text;
        std::size_t j = k + 1;
        for (; j < tokens.size() && tokens[j].type == QXmlStreamReader::Characters; ++j) {
            text += tokens[j].text;
            merged.insert(j);
        }
        const OdtTextProperties props = styles.resolve(inContent, chain);
        const bool legacy = props.font && settings.legacyFonts.matches(*props.font);
        if (legacy == toUnicode) {
            stretches.text(k, text);
            spanOf[k] = toUnicode ? SpanStyle{props.weight.value_or(QString()), props.slant.value_or(QString()),
                                              props.size.value_or(QString())}
                                  : SpanStyle{props.weightComplex.value_or(QString()),
                                              props.slantComplex.value_or(QString()),
                                              props.sizeComplex.value_or(QString())};
        } else {
            stretches.breakStretch();
        }
        k = j - 1;
    }
    if (!stretches.unwritable().isEmpty()) {
        result.error = stretches.unwritable();
        return result;
    }
    if (stretches.empty()) return result;

    // The new automatic styles, named so as not to meet the part's own.
    std::map<SpanStyle, QString> styleNames;
    for (const auto& [token, style] : spanOf) {
        if (stretches.result(token) && !styleNames.contains(style)) {
            styleNames.emplace(style, QStringLiteral("TamberloOdia%1").arg(styleNames.size() + 1));
        }
    }
    XmlPartWriter out(part);
    const QString autoStyles = n.q(n.office, "automatic-styles");
    auto writeStyles = [&] {
        for (const auto& [s, name] : styleNames) {
            QXmlStreamAttributes attrs;
            attrs.append(n.q(n.style, "name"), name);
            attrs.append(n.q(n.style, "family"), QStringLiteral("text"));
            out.start(n.q(n.style, "style"), attrs);
            QXmlStreamAttributes props;
            const QString family = quotedFamily(settings.targetFont);
            props.append(n.q(n.fo, "font-family"), family);
            if (toUnicode) {
                props.append(n.q(n.style, "font-family-complex"), family);
                if (!s.weight.isEmpty()) props.append(n.q(n.style, "font-weight-complex"), s.weight);
                if (!s.slant.isEmpty()) props.append(n.q(n.style, "font-style-complex"), s.slant);
                if (!s.size.isEmpty()) props.append(n.q(n.style, "font-size-complex"), s.size);
            } else {
                if (!s.weight.isEmpty()) props.append(n.q(n.fo, "font-weight"), s.weight);
                if (!s.slant.isEmpty()) props.append(n.q(n.fo, "font-style"), s.slant);
                if (!s.size.isEmpty()) props.append(n.q(n.fo, "font-size"), s.size);
            }
            out.start(n.q(n.style, "text-properties"), props);
            out.end();
            out.end();
        }
    };
    bool hasAutomatic = false;
    for (const XmlToken& t : tokens) hasAutomatic = hasAutomatic || t.isStart(autoStyles);
    const QString body = n.q(n.office, "body"), masterStyles = n.q(n.office, "master-styles");
    bool stylesWritten = false;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const XmlToken& t = tokens[k];
        if (merged.contains(k)) continue;
        if (!stylesWritten && t.isEnd(autoStyles)) {
            writeStyles();
            stylesWritten = true;
        } else if (!stylesWritten && !hasAutomatic && (t.isStart(body) || t.isStart(masterStyles))) {
            out.start(autoStyles);
            writeStyles();
            out.end();
            stylesWritten = true;
        }
        const std::vector<TextSegment>* segs =
            t.type == QXmlStreamReader::Characters ? stretches.result(k) : nullptr;
        if (!segs) {
            out.token(t);
            continue;
        }
        const QString& style = styleNames[spanOf[k]];
        for (const TextSegment& seg : *segs) {
            const QString text = QString::fromStdU16String(seg.text);
            if (!seg.converted) {
                out.characters(text);
                continue;
            }
            QXmlStreamAttributes attrs;
            attrs.append(styleName, style);
            out.start(span, attrs);
            out.characters(text);
            out.end();
        }
    }
    result.bytes = out.finish();
    return result;
}
