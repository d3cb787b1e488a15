#include "DocxPart.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "ParagraphStretches.h"
#include "PartParagraphs.h"
#include "Windows1252.h"

namespace {

// The element names of the part, with the prefix it binds to the WordprocessingML namespace.
struct Names {
    explicit Names(const QString& prefix) : w(prefix) {}
    QString q(const char* local) const { return w.isEmpty() ? QString::fromLatin1(local) : w + u':' + QLatin1String(local); }
    QString w;
    QString p = q("p"), pPr = q("pPr"), pStyle = q("pStyle"), r = q("r"), rPr = q("rPr"), rStyle = q("rStyle"),
            rFonts = q("rFonts"), t = q("t"), delText = q("delText"), val = q("val"), b = q("b"), bCs = q("bCs"),
            i = q("i"), iCs = q("iCs"), sz = q("sz"), szCs = q("szCs"), ascii = q("ascii"), hAnsi = q("hAnsi"),
            cs = q("cs"), hint = q("hint"), sym = q("sym"), font = q("font"), char_ = q("char");
    // Content of a run that its text does not read across.
    bool breaks(const QString& name) const {
        static const char* const kBreaking[] = {"tab", "br", "cr", "sym", "drawing", "pict", "object",
                                                "footnoteReference", "endnoteReference", "commentReference",
                                                "ptab", "noBreakHyphen", "softHyphen", "fldChar", "fldSimple",
                                                "txbxContent"};
        for (const char* b : kBreaking) {
            if (name == q(b)) return true;
        }
        return false;
    }
    // An element's name without the WordprocessingML prefix; empty for another namespace's.
    QStringView local(const QString& name) const {
        if (w.isEmpty()) return name.contains(u':') ? QStringView() : QStringView(name);
        return name.size() > w.size() && name.startsWith(w) && name[w.size()] == u':' ? QStringView(name).mid(w.size() + 1)
                                                                                       : QStringView();
    }
};

// Where a run property goes among the others, in the order the schema gives them; Word refuses
// a document whose run properties are out of order. Properties it does not list come last.
int propertyRank(QStringView local) {
    static const char* const kOrder[] = {
        "rStyle", "rFonts", "b",     "bCs",       "i",     "iCs",        "caps",  "smallCaps", "strike",
        "dstrike", "outline", "shadow", "emboss", "imprint", "noProof", "snapToGrid", "vanish", "webHidden",
        "color",  "spacing", "w",    "kern",      "position", "sz",       "szCs",  "highlight", "u",
        "effect", "bdr",     "shd",   "fitText",   "vertAlign", "rtl",     "cs",    "em",        "lang",
        "eastAsianLayout", "specVanish", "oMath"};
    for (int k = 0; k < static_cast<int>(std::size(kOrder)); ++k) {
        if (local == QLatin1String(kOrder[k])) return k;
    }
    return static_cast<int>(std::size(kOrder));
}

// The legacy code a symbol character (w:sym) stands for: Word stores a symbol font's code xx as
// the private-use character F0xx, or as the code itself.
std::optional<QChar> symbolCode(const QXmlStreamAttributes& attributes, const Names& n) {
    bool ok = false;
    const uint value = attributeValue(attributes, n.char_).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    if (value <= 0xFF) return QChar(tamberlo::cp1252ToChar(static_cast<unsigned char>(value)));
    if (value >= 0xF000 && value <= 0xF0FF) return QChar(symbolFontCode(static_cast<char16_t>(value)));
    if (value <= 0xFFFF && tamberlo::charToCp1252(static_cast<char16_t>(value)) >= 0) return QChar(static_cast<char16_t>(value));
    return std::nullopt;
}

// The end of the element starting at `start` (the index of its end token).
std::size_t elementEnd(const std::vector<XmlToken>& tokens, std::size_t start) {
    int depth = 0;
    for (std::size_t k = start; k < tokens.size(); ++k) {
        if (tokens[k].type == QXmlStreamReader::StartElement) ++depth;
        if (tokens[k].type == QXmlStreamReader::EndElement && --depth == 0) return k;
    }
    return tokens.size() - 1;
}

// Writes one paragraph's tokens with its converted runs rewritten.
class DocxRewriter {
public:
    DocxRewriter(const std::vector<XmlToken>& tokens, const Names& n, const DocxStyles& styles, const PartSettings& s,
                 const ParagraphStretches& results, XmlPartWriter& out)
        : tokens_(tokens), n_(n), styles_(styles), s_(s), results_(results), out_(out) {}

    void write() {
        if (!tokens_.empty()) write(0, tokens_.size() - 1);
    }

private:
    // Tokens [from, to], each run with converted text of its own rewritten.
    void write(std::size_t from, std::size_t to) {
        for (std::size_t k = from; k <= to; ++k) {
            const XmlToken& t = tokens_[k];
            if (t.type == QXmlStreamReader::StartElement) {
                if (t.name == n_.p) {
                    paragraphStyles_.emplace_back();
                } else if (t.name == n_.pStyle && open_.size() >= 2 && open_.back() == n_.pPr &&
                           open_[open_.size() - 2] == n_.p && !paragraphStyles_.empty()) {
                    paragraphStyles_.back() = attributeValue(t.attributes, n_.val);
                }
            } else if (t.isEnd(n_.p) && !paragraphStyles_.empty()) {
                paragraphStyles_.pop_back();
            }
            if (t.isStart(n_.r) && runChanged(k)) {
                k = writeRun(k);
            } else {
                out_.token(t);
                if (t.type == QXmlStreamReader::StartElement) open_.push_back(t.name);
                if (t.type == QXmlStreamReader::EndElement && !open_.empty()) open_.pop_back();
            }
        }
    }

    // Whether a run's own text was converted: not that of a text box inside it.
    bool runChanged(std::size_t start) const {
        const std::size_t end = elementEnd(tokens_, start);
        for (std::size_t k = start + 1; k < end; ++k) {
            if (tokens_[k].type != QXmlStreamReader::StartElement) continue;
            if (results_.result(k)) return true;
            k = elementEnd(tokens_, k);
        }
        return false;
    }

    // A piece of a rewritten run: text with its class, or child elements kept as they are.
    struct Unit {
        bool converted = false;
        bool text = false;
        QString element;  // w:t or w:delText, for text
        QXmlStreamAttributes attributes;
        QString value;
        std::size_t from = 0, to = 0;  // tokens [from, to] for kept children
    };

    std::size_t writeRun(std::size_t start) {
        const std::size_t end = elementEnd(tokens_, start);
        std::size_t rPrFrom = 0, rPrTo = 0;
        std::vector<Unit> units;
        for (std::size_t k = start + 1; k < end; ++k) {
            const XmlToken& t = tokens_[k];
            if (t.type != QXmlStreamReader::StartElement) {
                units.push_back({false, false, {}, {}, {}, k, k});
                continue;
            }
            const std::size_t childEnd = elementEnd(tokens_, k);
            if (t.name == n_.rPr) {
                rPrFrom = k;
                rPrTo = childEnd;
            } else if (const std::vector<TextSegment>* segs = results_.result(k)) {
                // A symbol character converted is text of the run.
                const bool symbol = t.name == n_.sym;
                for (const TextSegment& seg : *segs) {
                    units.push_back({seg.converted, true, symbol ? n_.t : t.name,
                                     symbol ? QXmlStreamAttributes() : t.attributes,
                                     QString::fromStdU16String(seg.text), 0, 0});
                }
            } else {
                units.push_back({false, false, {}, {}, {}, k, childEnd});
            }
            k = childEnd;
        }
        // Kept children go with the text before them (or after, when they come first).
        std::optional<bool> previous;
        for (const Unit& u : units) {
            if (u.text) {
                previous = u.converted;
                break;
            }
        }
        for (Unit& u : units) {
            if (u.text) previous = u.converted;
            else u.converted = previous.value_or(true);
        }
        QString runStyle;
        for (std::size_t k = rPrFrom + 1; rPrFrom && k < rPrTo; ++k) {
            if (tokens_[k].isStart(n_.rStyle)) runStyle = attributeValue(tokens_[k].attributes, n_.val);
        }
        const DocxStyles::Look inherited =
            styles_.look(runStyle, paragraphStyles_.empty() ? QString() : paragraphStyles_.back());
        std::size_t k = 0;
        while (k < units.size()) {
            const bool converted = units[k].converted;
            out_.start(tokens_[start].name, tokens_[start].attributes);
            writeProperties(rPrFrom, rPrTo, converted, inherited);
            for (; k < units.size() && units[k].converted == converted; ++k) {
                const Unit& u = units[k];
                if (u.text) {
                    QXmlStreamAttributes a = u.attributes;
                    if (!u.value.isEmpty() && (u.value.front().isSpace() || u.value.back().isSpace())) {
                        setAttribute(a, QStringLiteral("xml:space"), QStringLiteral("preserve"));
                    }
                    out_.start(u.element, a);
                    out_.characters(u.value);
                    out_.end();
                } else {
                    write(u.from, u.to);  // a text box's runs are rewritten in it
                }
            }
            out_.end();
        }
        return end;
    }

    // The run's properties: as they were, or with the target font and, for Odia, the complex
    // script's bold, italic and size taken from the Latin ones, the run's own or those its
    // styles give it (the legacy codes are Latin to a word processor, Unicode Odia a complex
    // script). The reverse gives the Latin ones from the complex script's.
    void writeProperties(std::size_t from, std::size_t to, bool converted, const DocxStyles::Look& inherited) {
        if (!converted) {
            if (from) for (std::size_t k = from; k <= to; ++k) out_.token(tokens_[k]);
            return;
        }
        const bool toUnicode = s_.direction == ConversionDirection::LegacyToUnicode;
        // The run's own properties, by local name.
        std::map<QString, std::size_t> present;
        for (std::size_t k = from + 1; from && k < to; ++k) {
            if (tokens_[k].type != QXmlStreamReader::StartElement) continue;
            const QStringView local = n_.local(tokens_[k].name);
            if (!local.isEmpty()) present.emplace(local.toString(), k);
            k = elementEnd(tokens_, k);
        }
        // What is added, in the schema's order: the fonts, when the run names none, and the
        // twins of bold, italic and size.
        struct Added {
            int rank;
            QString name;
            QXmlStreamAttributes attributes;
        };
        std::vector<Added> added;
        if (!present.contains(QStringLiteral("rFonts"))) added.push_back({propertyRank(u"rFonts"), n_.rFonts, fontsFrom({})});
        for (const auto& [latin, complex] : {std::pair{"b", "bCs"}, std::pair{"i", "iCs"}, std::pair{"sz", "szCs"}}) {
            const QString have = QString::fromLatin1(toUnicode ? latin : complex);
            const QString want = QString::fromLatin1(toUnicode ? complex : latin);
            if (present.contains(want)) continue;
            QXmlStreamAttributes attributes;
            if (const auto own = present.find(have); own != present.end()) {
                attributes = tokens_[own->second].attributes;
            } else if (inherited.contains(want) || !inherited.contains(have)) {
                continue;
            } else if (const QString& v = inherited.at(have); !v.isEmpty()) {
                attributes.append(n_.val, v);
            }
            added.push_back({propertyRank(want), n_.q(want.toLatin1().constData()), attributes});
        }
        std::sort(added.begin(), added.end(), [](const Added& a, const Added& b) { return a.rank < b.rank; });
        auto next = added.begin();
        auto addBefore = [&](int rank) {
            for (; next != added.end() && next->rank < rank; ++next) {
                out_.start(next->name, next->attributes);
                out_.end();
            }
        };
        if (from) {
            out_.token(tokens_[from]);
        } else {
            out_.start(n_.rPr);
        }
        for (std::size_t k = from + 1; from && k < to; ++k) {
            const XmlToken& t = tokens_[k];
            if (t.type != QXmlStreamReader::StartElement) {
                out_.token(t);
                continue;
            }
            const std::size_t childEnd = elementEnd(tokens_, k);
            const QStringView local = n_.local(t.name);
            addBefore(local.isEmpty() ? propertyRank(u"") : propertyRank(local));
            if (t.name == n_.rFonts) {
                out_.start(n_.rFonts, fontsFrom(t.attributes));
                out_.end();
            } else {
                for (std::size_t j = k; j <= childEnd; ++j) out_.token(tokens_[j]);
            }
            k = childEnd;
        }
        addBefore(propertyRank(u"") + 1);
        out_.end();
    }

    // The fonts of a converted run: the target font for Latin and complex script.
    QXmlStreamAttributes fontsFrom(QXmlStreamAttributes fonts) const {
        for (const QString& name : {n_.ascii, n_.hAnsi, n_.cs}) setAttribute(fonts, name, s_.targetFont);
        for (const char* theme : {"asciiTheme", "hAnsiTheme", "cstheme"}) removeAttribute(fonts, n_.q(theme));
        removeAttribute(fonts, n_.hint);
        return fonts;
    }

    const std::vector<XmlToken>& tokens_;
    const Names& n_;
    const DocxStyles& styles_;
    const PartSettings& s_;
    const ParagraphStretches& results_;
    XmlPartWriter& out_;
    std::vector<QString> open_;             // the elements open around the token written
    std::vector<QString> paragraphStyles_;  // of the open paragraphs
};

// Gives the runs of one outermost paragraph (with the paragraphs inside it) to `stretches`:
// the text of each run in the font to convert, the breaks between them.
void readParagraph(const std::vector<XmlToken>& tokens, const DocxStyles& styles, const PartSettings& settings,
                   const Names& n, ParagraphStretches& stretches) {
    // The paragraph styles of the open paragraphs, and the run being read.
    std::vector<QString> paragraphStyles;
    struct Run {
        DocxStyles::Fonts direct;
        QString style;
        std::optional<bool> legacy;  // decided at its first text
    };
    std::vector<Run> runs;
    std::vector<QString> path;  // open elements
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const XmlToken& t = tokens[k];
        if (t.type == QXmlStreamReader::EndElement) {
            if (t.name == n.p) {
                stretches.endParagraph();
                paragraphStyles.pop_back();
            } else if (t.name == n.r && !runs.empty()) {
                runs.pop_back();
            }
            if (!path.empty()) path.pop_back();
            continue;
        }
        if (t.type != QXmlStreamReader::StartElement) continue;
        const QString parent = path.empty() ? QString() : path.back();
        const QString grandparent = path.size() < 2 ? QString() : path[path.size() - 2];
        path.push_back(t.name);
        if (t.name == n.p) {
            stretches.beginParagraph();
            paragraphStyles.emplace_back();
        } else if (t.name == n.pStyle && parent == n.pPr && grandparent == n.p && !paragraphStyles.empty()) {
            // Not the style of a recorded change (w:pPrChange), which the paragraph no longer has.
            paragraphStyles.back() = attributeValue(t.attributes, n.val);
        } else if (t.name == n.r) {
            runs.emplace_back();
        } else if (t.name == n.rStyle && parent == n.rPr && grandparent == n.r && !runs.empty()) {
            runs.back().style = attributeValue(t.attributes, n.val);
        } else if (t.name == n.rFonts && parent == n.rPr && grandparent == n.r && !runs.empty()) {
            DocxStyles::readFonts(t.attributes, n.w, runs.back().direct);
        } else if ((t.name == n.t || t.name == n.delText) && parent == n.r && !runs.empty()) {
            Run& run = runs.back();
            if (!run.legacy) {
                const DocxStyles::Fonts f = styles.resolve(run.direct, run.style,
                                                           paragraphStyles.empty() ? QString() : paragraphStyles.back());
                run.legacy = (f.ascii && settings.legacyFonts.matches(*f.ascii)) ||
                             (f.hAnsi && settings.legacyFonts.matches(*f.hAnsi));
            }
            QString text;
            std::size_t j = k + 1;
            for (; j < tokens.size() && tokens[j].type == QXmlStreamReader::Characters; ++j) text += tokens[j].text;
            const bool wanted = *run.legacy == (settings.direction == ConversionDirection::LegacyToUnicode);
            // Deleted text reads on its own: it joins neither the text before nor after it.
            if (t.name == n.delText) stretches.breakStretch();
            if (wanted) {
                stretches.text(k, text);
            } else {
                stretches.breakStretch();
            }
            if (t.name == n.delText) stretches.breakStretch();
        } else if (t.name == n.sym && parent == n.r) {
            // A symbol character in the legacy font is a code of the run's text.
            const std::optional<QChar> code = symbolCode(t.attributes, n);
            const bool legacy = settings.legacyFonts.matches(attributeValue(t.attributes, n.font));
            if (code && legacy && settings.direction == ConversionDirection::LegacyToUnicode) {
                stretches.text(k, QString(*code));
            } else {
                stretches.breakStretch();
            }
        } else if (n.breaks(t.name)) {
            stretches.breakStretch();
        }
    }
}

bool isStory(const XmlToken& root) {
    const QString local = root.name.section(u':', -1);
    return local == u"document" || local == u"hdr" || local == u"ftr" || local == u"footnotes" ||
           local == u"endnotes" || local == u"comments";
}

}  // namespace

PartResult convertDocxPart(const QByteArray& bytes, const DocxStyles& styles, const PartSettings& settings,
                           const QString& partName, DocumentReport& report, const PartProgress& progress) {
    PartResult result;
    XmlPartReader reader(bytes);
    if (!reader.root() || !isStory(*reader.root())) {
        if (!reader.error().isEmpty()) result.error = QStringLiteral("%1: %2").arg(partName, reader.error());
        return result;
    }
    const Names n(reader.prefixOf(kWordNamespace).value_or(QStringLiteral("w")));
    ParagraphStretches stretches(settings.conversion, settings.direction, partName, report);
    XmlPartWriter out(reader);
    bool changed = false;
    const ParagraphReading reading{
        [&](const XmlToken& t) { return t.name == n.p; },
        [&](const XmlToken& t) { out.token(t); },
        [&](const std::vector<XmlToken>& paragraph) {
            readParagraph(paragraph, styles, settings, n, stretches);
            if (!stretches.unwritable().isEmpty()) {
                result.error = stretches.unwritable();
                return false;
            }
            if (stretches.empty()) {
                for (const XmlToken& kept : paragraph) out.token(kept);
            } else {
                changed = true;
                DocxRewriter(paragraph, n, styles, settings, stretches, out).write();
            }
            stretches.clear();
            return true;
        }};
    if (readByParagraph(reader, reading, partName, progress, result) && changed) result.bytes = out.finish();
    return result;
}
