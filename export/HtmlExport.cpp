/*
 * Builds an HTML page from lines of Unicode Odia in three pieces: a head holding the style sheet,
 * one paragraph per line with its Latin runs wrapped in spans, and a tail. htmlPage joins the
 * pieces over the terminated lines at once, while kHtmlLines hands the same pieces to the table of
 * formats so a page can be written line by line.
 */
#include "HtmlExport.h"

#include "LatinRuns.h"
#include "UnicodeTextExport.h"

QString cssString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // Hex escapes keep quotes, backslashes, markup and line breaks out of the style sheet.
        if (c == u'"' || c == u'\\' || c == u'<' || c == u'>' || c == u'&' || c.unicode() < 0x20) {
            // The escape is the code in hex followed by a space, so a hex digit after it is not
            // read into it: a quote becomes "\22 ".
            out += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        } else {
            out += c;
        }
    }
    return out + u'"';
}

QString htmlHead(const HtmlPageStyle& style) {
    QString head;
    head += QStringLiteral("<!DOCTYPE html>\n<html lang=\"or\">\n<head>\n<meta charset=\"utf-8\">\n");
    head += QStringLiteral("<title>%1</title>\n").arg(style.title.toHtmlEscaped());
    head += QStringLiteral("<style>\n");
    head += QStringLiteral("body { font-family: %1, serif; font-size: %2pt; margin: 2em; }\n")
                .arg(cssString(style.fontFamily))
                .arg(style.fontPointSize);
    // pre-wrap keeps runs of spaces and tabs as they were typed; an empty line keeps its height.
    head += QStringLiteral("p { margin: 0 0 0.25em; white-space: pre-wrap; }\n");
    // Latin text typed in braces: the Odia font has no Latin letters.
    head += QStringLiteral(".latin { font-family: %1, serif; }\n").arg(cssString(QString::fromUtf16(kLatinFontFamily)));
    head += QStringLiteral("</style>\n</head>\n<body>\n");
    return head;
}

QString htmlParagraph(const QString& line) {
    // With no text the paragraph would have no line box; the br gives it one.
    if (line.isEmpty()) return QStringLiteral("<p><br></p>\n");
    QString out = QStringLiteral("<p>");
    qsizetype done = 0;
    // Runs come in order and do not overlap; `done` is the end of the last run written, so the
    // text between runs is escaped as plain text. For "ଓ ABC" the run starts at 2 with length 3,
    // giving "ଓ ", then the span, then an empty tail.
    for (const LatinRun& run : latinRuns(line)) {
        out += line.mid(done, run.start - done).toHtmlEscaped();
        out += QStringLiteral("<span class=\"latin\" lang=\"en\">") + line.mid(run.start, run.length).toHtmlEscaped() +
               QStringLiteral("</span>");
        done = run.start + run.length;
    }
    return out + line.mid(done).toHtmlEscaped() + QStringLiteral("</p>\n");
}

QString htmlTail() { return QStringLiteral("</body>\n</html>\n"); }

// The lambda passes only title and family, so the page takes HtmlPageStyle's default of 14 points.
const ExportLineWriter kHtmlLines = {
    [](const ExportStyle& style) { return htmlHead(HtmlPageStyle{style.title, style.fontFamily}); },
    htmlParagraph,
    htmlTail,
};

QByteArray htmlPage(const QStringList& lines, const HtmlPageStyle& style) {
    QString page = htmlHead(style);
    for (const QString& line : terminatedLines(lines)) page += htmlParagraph(line);
    page += htmlTail();
    // UTF-8, as the head's meta charset declares.
    return page.toUtf8();
}
