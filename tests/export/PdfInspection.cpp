/*
 * Inspects PDF output for the tests in two ways. Regular expressions run over the raw bytes, read
 * as Latin-1, to count page objects and read media boxes. Poppler's pdftotext and pdftoppm run as
 * child processes to get each page's text or one rendered page image. The text helpers fold white
 * space so extracted page bodies can be compared with the lines the PDF was made from. The
 * availability checks let tests skip when a tool is not on the PATH.
 */
#include "PdfInspection.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

int pdfPageCount(const QByteArray& pdf) {
    // The negative lookahead keeps the page tree's "/Type /Pages" from counting, while
    // "/Type/Page" and "/Type /Page" both count.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++count;
    return count;
}

QStringList pdfMediaBoxes(const QByteArray& pdf) {
    // The capture is everything between the brackets; each number is rounded, so "0 0 595.276
    // 841.89" is returned as "0 0 595 842".
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
    QStringList boxes;
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        QStringList numbers;
        for (const QString& n : it.next().captured(1).split(u' ', Qt::SkipEmptyParts)) {
            numbers << QString::number(qRound(n.toDouble()));
        }
        boxes << numbers.join(u' ');
    }
    return boxes;
}

bool pdftotextAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

std::optional<QStringList> pdfPageTexts(const QString& pdfPath) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath,
                                                QStringLiteral("-")});
    // Up to 60 seconds; a timeout, a crash or a nonzero exit code all give nullopt.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page, dropped below.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QString foldedWhiteSpace(const QString& text) { return text.simplified(); }

QString bodyText(const QString& pageText, int pageNumber) {
    QString text = pageText.trimmed();
    const QString number = QString::number(pageNumber);
    // Only a trailing match of the number is chopped: for page 12, "…text\n12" becomes "…text".
    if (text.endsWith(number)) text.chop(number.size());
    return foldedWhiteSpace(text);
}

bool pdftoppmAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(); }

std::optional<QImage> renderPdfPage(const QString& pdfPath, int page, int dpi) {
    QProcess process;
    const QString n = QString::number(page);
    // With -singlefile, pdftoppm writes exactly pdfPath + "-page.png", with no page number in the
    // name, which is the name read back below.
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                               QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                               QStringLiteral("-singlefile"), pdfPath, pdfPath + QStringLiteral("-page")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    QImage image(pdfPath + QStringLiteral("-page.png"));
    if (image.isNull()) return std::nullopt;
    // RGB32 lets callers read each scan line as QRgb values.
    return image.convertToFormat(QImage::Format_RGB32);
}
