/*
 * Reads a part's tokens, passing each token outside every paragraph straight to outside() and
 * buffering each outermost paragraph with all nested in it until its end tag, then handing that
 * buffer to paragraph().
 */
#include "PartParagraphs.h"

bool readByParagraph(XmlPartReader& reader, const ParagraphReading& reading, const QString& partName,
                     const PartProgress& progress, PartResult& result) {
    std::vector<XmlToken> paragraph;  // the outermost paragraph being read
    int depth = 0;
    XmlToken t;
    while (reader.next(t)) {
        const bool start = t.type == QXmlStreamReader::StartElement, end = t.type == QXmlStreamReader::EndElement;
        const bool isParagraph = (start || end) && reading.isParagraph(t);
        // depth counts open paragraph elements; at zero only a paragraph's start tag begins a new
        // buffer.
        if (depth == 0 && !(isParagraph && start)) {
            reading.outside(t);
            continue;
        }
        if (isParagraph) depth += start ? 1 : -1;
        paragraph.push_back(std::move(t));
        if (depth > 0) continue;
        if (!reading.paragraph(paragraph)) return false;
        paragraph.clear();
        // Progress and cancel are checked only between paragraphs.
        if (progress && !progress(reader.bytesRead())) {
            result.cancelled = true;
            return false;
        }
    }
    // next() returns false both at the end and on an error; only error() tells them apart.
    if (!reader.error().isEmpty()) {
        result.error = QStringLiteral("%1: %2").arg(partName, reader.error());
        return false;
    }
    return true;
}
