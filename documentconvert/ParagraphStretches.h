// The runs of text of a part's paragraphs gathered into stretches that convert together, and
// converted when their paragraph ends. Paragraphs nest (a text box or a footnote inside a
// paragraph): each run belongs to the innermost one.
#pragma once

#include <QString>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "DocumentReport.h"
#include "StretchConversion.h"

class ParagraphStretches {
public:
    ParagraphStretches(const StretchConversion& conversion, ConversionDirection direction, QString partName,
                       DocumentReport& report);

    void beginParagraph();
    void endParagraph();
    // A run's text at token `token`, converted with the runs before it in its stretch.
    void text(std::size_t token, const QString& text);
    // What follows does not join what came before (a tab, a run in another font, a field).
    void breakStretch();

    // The converted text for the run at `token`, or nullptr when it was not converted.
    const std::vector<TextSegment>* result(std::size_t token) const;
    bool empty() const { return results_.empty(); }
    // Forgets the converted texts, once written: the next paragraph's tokens count from 0 again.
    void clear() { results_.clear(); }
    // UnicodeToLegacy: the first character without a code, as a message; else empty.
    const QString& unwritable() const { return unwritable_; }

private:
    struct Stretch {
        std::vector<std::size_t> tokens;
        std::vector<std::u16string> texts;
    };
    struct Paragraph {
        int number = 0;
        std::vector<Stretch> stretches;
        bool broken = true;
    };
    void convert(const Paragraph& p, const Stretch& s);

    const StretchConversion& conversion_;
    ConversionDirection direction_;
    QString partName_;
    DocumentReport& report_;
    std::vector<Paragraph> open_;
    int paragraphs_ = 0;
    std::unordered_map<std::size_t, std::vector<TextSegment>> results_;
    QString unwritable_;
};

// A symbol font's code as word processors store it, the private-use character F0xx (Word's
// w:sym, LibreOffice's text in a font of the symbol character set), read as the legacy code xx
// (its Windows-1252 character); any other character as it is.
char16_t symbolFontCode(char16_t c);

// The legacy codes of a text as space-separated hex ("4E CA 6C").
QString hexCodes(std::u16string_view codes);
