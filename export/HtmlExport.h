// The Odia as a web page: a complete HTML document in UTF-8, marked as Odia (lang="or"), one
// paragraph per line of the document, shown in the named font; Latin runs (LatinRuns.h) are
// spans in a Latin font.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ExportWriter.h"

struct HtmlPageStyle {
    QString title;
    QString fontFamily;
    qreal fontPointSize = 14;
};

QByteArray htmlPage(const QStringList& lines, const HtmlPageStyle& style);

// The page in three pieces, for writing it as the lines come: everything up to the body, one
// line's paragraph, and the end. htmlPage is htmlHead, the paragraph of each terminated line
// and htmlTail.
QString htmlHead(const HtmlPageStyle& style);
QString htmlParagraph(const QString& line);
QString htmlTail();

// The three pieces as the table of formats takes them: the page shown in the style's font.
extern const ExportLineWriter kHtmlLines;

// A font family as a quoted CSS string that cannot end the string or the style element.
QString cssString(const QString& text);
