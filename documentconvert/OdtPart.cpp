/*
 * Converts the text of an .odt XML part one outermost paragraph at a time. convertOdtPart streams
 * the part through readByParagraph: tokens outside paragraphs are copied, and along the way it
 * notes where new automatic styles can go. Each paragraph is passed to OdtPartConversion, whose
 * read gathers into the shared ParagraphStretches the text whose resolved font fits the direction
 * and records each piece's weight, slant and size. Its write then emits every converted segment in
 * a new span. The generated style names accumulate across paragraphs and are inserted as
 * declarations at the noted position once the whole part has been read.
 */
#include "OdtPart.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "ParagraphStretches.h"
#include "PartParagraphs.h"

namespace {

// The automatic text style a converted piece is set in: the target font, with the bold, slant
// and size of the script it was in given to the script it is in now.
struct SpanStyle {
    QString weight, slant, size;
    // Lets SpanStyle be a map key, so pieces with equal weight, slant and size share one generated
    // style.
    bool operator<(const SpanStyle& o) const {
        return std::tie(weight, slant, size) < std::tie(o.weight, o.slant, o.size);
    }
};

QString quotedFamily(const QString& family) {
    // A family name with a space is put in single quotes for the attribute, so My Font becomes 'My
    // Font'; others are left bare.
    return family.contains(u' ') ? u'\'' + family + u'\'' : family;
}

// Converts an .odt part one outermost paragraph (text:p or text:h, with what nests in it) at a
// time, and gathers the automatic styles its converted pieces need.
class OdtPartConversion {
public:
    // toUnicode_ decides which text is taken: legacy-font text when converting to Unicode, other
    // text when converting to legacy codes. Qualified names are built once from the part's own
    // prefixes.
    OdtPartConversion(const OdtNames& n, const OdtStyles& styles, const PartSettings& settings, bool inContent,
                      ParagraphStretches& stretches, XmlPartWriter& out)
        : n_(n), styles_(styles), settings_(settings), inContent_(inContent), stretches_(stretches), out_(out),
          toUnicode_(settings.direction == ConversionDirection::LegacyToUnicode),
          p_(n.q(n.text, "p")), h_(n.q(n.text, "h")), span_(n.q(n.text, "span")), a_(n.q(n.text, "a")),
          styleName_(n.q(n.text, "style-name")), textPrefix_(n.text + u':'),
          // The elements a paragraph's text reads across without a break.
          joining_{span_, a_, n.q(n.text, "soft-page-break"), n.q(n.text, "bookmark"),
                   n.q(n.text, "bookmark-start"), n.q(n.text, "bookmark-end"),
                   n.q(n.text, "reference-mark-start"), n.q(n.text, "reference-mark-end"),
                   n.q(n.text, "change-start"), n.q(n.text, "change-end")},
          // Elements whose text is not the paragraph's text.
          foreign_{n.q(n.text, "note"), n.q(n.text, "note-citation"), n.q(n.office, "annotation"),
                   n.q(n.text, "ruby-text")} {}

    bool isParagraph(const XmlToken& t) const { return t.name == p_ || t.name == h_; }

    // Reads and writes one outermost paragraph; false when a character has no legacy code.
    bool paragraph(const std::vector<XmlToken>& tokens) {
        // spanOf_ and merged_ hold token indices into this paragraph only, so they are cleared
        // first; styleNames_ is kept so later paragraphs reuse the same names.
        spanOf_.clear();
        merged_.clear();
        read(tokens);
        // A character with no legacy code fails the whole part; the caller takes the message from
        // stretches_.
        if (!stretches_.unwritable().isEmpty()) return false;
        // With nothing gathered, the paragraph's tokens are copied unchanged and changed_ is not
        // set.
        if (stretches_.empty()) {
            for (const XmlToken& t : tokens) out_.token(t);
            return true;
        }
        changed_ = true;
        write(tokens);
        // Cleared after writing so the next paragraph starts with no stretches.
        stretches_.clear();
        return true;
    }

    bool changed() const { return changed_; }

    // The automatic styles the converted pieces are set in, as elements.
    QByteArray styleElements() const {
        XmlPartWriter piece;
        // Written in SpanStyle sort order, which may differ from the order in which the names were
        // given.
        for (const auto& [s, name] : styleNames_) {
            QXmlStreamAttributes attrs;
            attrs.append(n_.q(n_.style, "name"), name);
            attrs.append(n_.q(n_.style, "family"), QStringLiteral("text"));
            piece.start(n_.q(n_.style, "style"), attrs);
            QXmlStreamAttributes props;
            const QString family = quotedFamily(settings_.targetFont);
            props.append(n_.q(n_.fo, "font-family"), family);
            // Going to Unicode, the text's old Latin weight, slant and size move to the
            // complex-script properties and both families become the target; going to legacy
            // codes, the complex ones move to the Latin properties. Example: legacy bold text gets
            // style:font-weight-complex="bold".
            if (toUnicode_) {
                props.append(n_.q(n_.style, "font-family-complex"), family);
                if (!s.weight.isEmpty()) props.append(n_.q(n_.style, "font-weight-complex"), s.weight);
                if (!s.slant.isEmpty()) props.append(n_.q(n_.style, "font-style-complex"), s.slant);
                if (!s.size.isEmpty()) props.append(n_.q(n_.style, "font-size-complex"), s.size);
            } else {
                if (!s.weight.isEmpty()) props.append(n_.q(n_.fo, "font-weight"), s.weight);
                if (!s.slant.isEmpty()) props.append(n_.q(n_.fo, "font-style"), s.slant);
                if (!s.size.isEmpty()) props.append(n_.q(n_.fo, "font-size"), s.size);
            }
            piece.start(n_.q(n_.style, "text-properties"), props);
            piece.end();
            piece.end();
        }
        return piece.piece();
    }

private:
    void read(const std::vector<XmlToken>& tokens) {
        std::vector<std::size_t> open;  // start tokens of the open elements
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            const XmlToken& t = tokens[k];
            if (t.type == QXmlStreamReader::StartElement) {
                // A nested paragraph, such as one in a note body, begins its own paragraph in
                // stretches_; any other element not in joining_ ends the current stretch, so text
                // on either side of it is never converted as one.
                if (isParagraph(t)) {
                    stretches_.beginParagraph();
                } else if (!joining_.contains(t.name)) {
                    stretches_.breakStretch();
                }
                open.push_back(k);
                continue;
            }
            if (t.type == QXmlStreamReader::EndElement) {
                if (isParagraph(t)) {
                    stretches_.endParagraph();
                } else if (!joining_.contains(t.name)) {
                    stretches_.breakStretch();
                }
                if (!open.empty()) open.pop_back();
                continue;
            }
            if (t.type != QXmlStreamReader::Characters) continue;
            // The paragraph holding the text, and the styles on the way to it.
            std::vector<OdtStyles::StyleRef> chain;
            bool inParagraph = false;
            // Walks outward from the innermost open element, so span and link styles are added
            // innermost first and win in resolve; the nearest paragraph adds its own style and
            // ends the walk.
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                const XmlToken& e = tokens[*it];
                if (isParagraph(e)) {
                    chain.push_back({QStringLiteral("paragraph"), attributeValue(e.attributes, styleName_)});
                    inParagraph = true;
                    break;
                }
                // An element outside the text namespace, or one in foreign_, ends the walk with
                // inParagraph false, so text such as a note citation stays unconverted.
                if (!e.name.startsWith(textPrefix_) || foreign_.contains(e.name)) break;
                if (e.name == span_ || e.name == a_) {
                    const QString s = attributeValue(e.attributes, styleName_);
                    if (!s.isEmpty()) chain.push_back({QStringLiteral("text"), s});
                }
            }
            if (!inParagraph) continue;
            QString text = t.text;
            std::size_t j = k + 1;
            // Adjacent character tokens are read as one piece held at k; the later ones go into
            // merged_ so that write skips them, and k then jumps past them.
            for (; j < tokens.size() && tokens[j].type == QXmlStreamReader::Characters; ++j) {
                text += tokens[j].text;
                merged_.insert(j);
            }
            const OdtTextProperties props = styles_.resolve(inContent_, chain);
            // Text counts as legacy only when its resolved Latin font names a legacy family; with
            // no font resolved it does not.
            const bool legacy = props.font && settings_.legacyFonts.matches(*props.font);
            // Text in the direction's source font is gathered; anything else ends the stretch at
            // that point.
            if (legacy == toUnicode_) {
                stretches_.text(k, text);
                // The piece's style comes from the script the text was in: its Latin properties
                // when going to Unicode, its complex ones when going to legacy codes.
                spanOf_[k] = toUnicode_ ? SpanStyle{props.weight.value_or(QString()), props.slant.value_or(QString()),
                                                    props.size.value_or(QString())}
                                        : SpanStyle{props.weightComplex.value_or(QString()),
                                                    props.slantComplex.value_or(QString()),
                                                    props.sizeComplex.value_or(QString())};
            } else {
                stretches_.breakStretch();
            }
            k = j - 1;
        }
    }

    void write(const std::vector<XmlToken>& tokens) {
        // New automatic styles, named so as not to meet the part's own, in the order first used.
        for (const auto& [token, style] : spanOf_) {
            if (stretches_.result(token) && !styleNames_.contains(style)) {
                styleNames_.emplace(style, QStringLiteral("TamberloOdia%1").arg(styleNames_.size() + 1));
            }
        }
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            const XmlToken& t = tokens[k];
            // Its text was already emitted with the token before it.
            if (merged_.contains(k)) continue;
            const std::vector<TextSegment>* segs =
                t.type == QXmlStreamReader::Characters ? stretches_.result(k) : nullptr;
            if (!segs) {
                out_.token(t);
                continue;
            }
            // A token with a result has a spanOf_ entry, set in read next to stretches_.text, and
            // the loop above has named its style.
            const QString& style = styleNames_.at(spanOf_.at(k));
            for (const TextSegment& seg : *segs) {
                const QString text = QString::fromStdU16String(seg.text);
                // Unconverted pieces stay plain text in the original element; each converted piece
                // gets a span of its own carrying the new style.
                if (!seg.converted) {
                    out_.characters(text);
                    continue;
                }
                QXmlStreamAttributes attrs;
                attrs.append(styleName_, style);
                out_.start(span_, attrs);
                out_.characters(text);
                out_.end();
            }
        }
    }

    const OdtNames& n_;
    const OdtStyles& styles_;
    const PartSettings& settings_;
    const bool inContent_;
    ParagraphStretches& stretches_;
    XmlPartWriter& out_;
    const bool toUnicode_;
    const QString p_, h_, span_, a_, styleName_, textPrefix_;
    const std::set<QString> joining_, foreign_;
    std::map<std::size_t, SpanStyle> spanOf_;  // text token -> its converted pieces' style
    std::set<std::size_t> merged_;             // text tokens taken into the one before them
    std::map<SpanStyle, QString> styleNames_;
    bool changed_ = false;
};

}  // namespace

PartResult convertOdtPart(const QByteArray& bytes, const OdtStyles& styles, const PartSettings& settings,
                          const QString& partName, DocumentReport& report, const PartProgress& progress) {
    PartResult result;
    XmlPartReader reader(bytes);
    const OdtNames n(reader);
    ParagraphStretches stretches(settings.conversion, settings.direction, partName, report);
    XmlPartWriter out(reader);
    // inContent selects content.xml's automatic styles for lookups; any other part name uses
    // styles.xml's.
    OdtPartConversion conversion(n, styles, settings, partName == u"content.xml", stretches, out);
    const QString autoStyles = n.q(n.office, "automatic-styles"), body = n.q(n.office, "body"),
                  masterStyles = n.q(n.office, "master-styles");
    // Where the new automatic styles go: at the end of the part's own, or in an element of their
    // own before the text where the part has none.
    std::optional<qsizetype> stylesAt;
    bool wrapStyles = false;
    const ParagraphReading reading{
        [&](const XmlToken& t) { return conversion.isParagraph(t); },
        [&](const XmlToken& t) {
            // The first token that closes the automatic styles or opens the body or master styles
            // fixes the place; the position is taken before that token is written, so the new
            // styles land before it.
            if (!stylesAt && (t.isEnd(autoStyles) || t.isStart(body) || t.isStart(masterStyles))) {
                // Only the closing tag of an existing automatic-styles element gives a place
                // inside it; the other two need a wrapper element of its own.
                wrapStyles = !t.isEnd(autoStyles);
                stylesAt = out.position();
            }
            out.token(t);
        },
        [&](const std::vector<XmlToken>& paragraph) {
            // Returning false stops the reading, with the message for the character that has no
            // legacy code as the error.
            if (conversion.paragraph(paragraph)) return true;
            result.error = stretches.unwritable();
            return false;
        }};
    // On failure, result goes back with the error that readByParagraph or the paragraph callback
    // set.
    if (!readByParagraph(reader, reading, partName, progress, result)) return result;
    // A part in which no paragraph was converted comes back without its bytes set.
    if (!conversion.changed()) return result;
    if (stylesAt) {
        QByteArray declarations = conversion.styleElements();
        if (wrapStyles) {
            const QByteArray name = autoStyles.toUtf8();
            // The wrapper uses the part's own office prefix, which is already built into
            // autoStyles.
            declarations = '<' + name + '>' + declarations + "</" + name + '>';
        }
        // The insertion waits until after every paragraph, since only then is the full set of
        // generated styles known.
        out.insertAt(*stylesAt, std::move(declarations));
    }
    result.bytes = out.finish();
    return result;
}
