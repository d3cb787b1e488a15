/*
 * Gathers the runs fed between beginParagraph and endParagraph into stretches of the innermost
 * open paragraph, converts each stretch through the StretchConversion once its paragraph ends, and
 * keeps the converted segments by token for result() to hand back. Paragraph numbers count up over
 * the whole part, and each stretch's words and its ambiguous and malformed places go into the
 * shared DocumentReport under that number. Calls must nest, and text and breakStretch do nothing
 * when no paragraph is open.
 */
#include "ParagraphStretches.h"

#include "Windows1252.h"

// Each character is shown by its Windows-1252 code, or by its own UTF-16 value when charToCp1252
// gives a negative result, padded to at least two hex digits (0x4E gives "4E", 0x0B15 gives
// "B15").
QString hexCodes(std::u16string_view codes) {
    QString out;
    for (char16_t c : codes) {
        const int code = tamberlo::charToCp1252(c);
        if (!out.isEmpty()) out += u' ';
        out += QString::number(code >= 0 ? code : c, 16).toUpper().rightJustified(2, u'0');
    }
    return out;
}

char16_t symbolFontCode(char16_t c) {
    // Only the low byte of F000–F0FF is kept and read through the Windows-1252 table, so F04E
    // becomes the character of code 4E.
    return c >= 0xF000 && c <= 0xF0FF ? tamberlo::cp1252ToChar(static_cast<unsigned char>(c & 0xFF)) : c;
}

ParagraphStretches::ParagraphStretches(const StretchConversion& conversion, ConversionDirection direction,
                                       QString partName, DocumentReport& report)
    : conversion_(conversion), direction_(direction), partName_(std::move(partName)), report_(report) {}

void ParagraphStretches::beginParagraph() {
    // A paragraph opening inside another ends the outer one's current stretch, so text before and
    // after the nested paragraph never converts together.
    if (!open_.empty()) open_.back().broken = true;
    // Numbers count from 1 over the whole part and clear() does not reset them; broken starts true
    // so the first text opens a stretch.
    open_.push_back({++paragraphs_, {}, true});
}

void ParagraphStretches::endParagraph() {
    if (open_.empty()) return;
    const Paragraph p = std::move(open_.back());
    open_.pop_back();
    // A paragraph's stretches are converted only now, when all their runs are known.
    for (const Stretch& s : p.stretches) convert(p, s);
    // The outer paragraph resumes in a new stretch after the nested one.
    if (!open_.empty()) open_.back().broken = true;
}

void ParagraphStretches::text(std::size_t token, const QString& text) {
    if (open_.empty()) return;
    Paragraph& p = open_.back();
    // A new stretch starts after a break or at the paragraph's start; otherwise the run joins its
    // predecessors. tokens and texts stay parallel, one entry per run.
    if (p.broken) p.stretches.emplace_back();
    p.broken = false;
    p.stretches.back().tokens.push_back(token);
    std::u16string codes = text.toStdU16String();
    if (direction_ == ConversionDirection::LegacyToUnicode) {
        // Codes stored as symbol-font private-use characters are mapped back before conversion;
        // UnicodeToLegacy text is left as it is.
        for (char16_t& c : codes) c = symbolFontCode(c);
    }
    p.stretches.back().texts.push_back(std::move(codes));
}

void ParagraphStretches::breakStretch() {
    if (!open_.empty()) open_.back().broken = true;
}

const std::vector<TextSegment>* ParagraphStretches::result(std::size_t token) const {
    const auto it = results_.find(token);
    return it == results_.end() ? nullptr : &it->second;
}

void ParagraphStretches::convert(const Paragraph& p, const Stretch& s) {
    // outcome.runs holds one list per text, in the same order as s.tokens.
    StretchOutcome outcome = conversion_.convert(s.texts);
    bool any = false;
    for (std::size_t k = 0; k < s.tokens.size(); ++k) {
        for (const TextSegment& seg : outcome.runs[k]) any = any || seg.converted;
    }
    // Here the tokens get no entry in results_, so result() gives nullptr and the runs stay as
    // they were; in LegacyToUnicode every run of the stretch gets a result.
    if (!any && direction_ == ConversionDirection::UnicodeToLegacy) return;  // no Odia in it
    for (std::size_t k = 0; k < s.tokens.size(); ++k) {
        ++report_.runs;
        results_[s.tokens[k]] = std::move(outcome.runs[k]);
    }
    report_.words += static_cast<qint64>(outcome.words);
    report_.ambiguousWords += static_cast<qint64>(outcome.ambiguousWords);
    // Unsure offsets point into the stretch's joined text, so it is rebuilt to cut out each word's
    // codes.
    std::u16string joined;
    for (const std::u16string& t : s.texts) joined += t;
    for (const tamberlo::UnsureWord& u : outcome.unsure) {
        report_.entries.push_back({partName_, p.number, QStringLiteral("ambiguous"),
                                   hexCodes(std::u16string_view(joined).substr(u.offset, u.length)),
                                   QString::fromStdU16String(u.chosen), unsureNote(u)});
    }
    for (const StretchOutcome::Place& m : outcome.malformed) {
        const bool legacy = direction_ == ConversionDirection::LegacyToUnicode;
        report_.entries.push_back({partName_, p.number, QStringLiteral("malformed"),
                                   legacy ? hexCodes(m.word) : QString::fromStdU16String(m.word),
                                   QString::fromStdU16String(m.reading),
                                   QStringLiteral("a sign with no letter to carry it")});
    }
    // Only the first unwritable character of the part is kept; later ones leave the message
    // unchanged.
    if (outcome.unwritable && unwritable_.isEmpty()) {
        const char32_t c = outcome.unwritableCharacter;
        unwritable_ = QStringLiteral("%1 paragraph %2: character U+%3 %4 has no code in the legacy font")
                          .arg(partName_)
                          .arg(p.number)
                          .arg(QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'))
                          .arg(QString::fromUcs4(&c, 1));
    }
}
