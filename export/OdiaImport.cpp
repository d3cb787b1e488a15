/*
 * Turns Odia text into Roman input. Whether the text is Unicode or legacy codes is decided once
 * for all of it. Each line then becomes Unicode Odia, read with the word judge when one is given,
 * and then Roman through the engine. The file form decodes the bytes and drops a byte order mark
 * first. The paste form puts the clipboard's text in place of the input pane's selection.
 * shownPlaces and importedPlacesMessage format the unsure words for a message.
 */
#include "OdiaImport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include "DocumentReport.h"
#include "EngineText.h"
#include "LegacyToUnicode.h"
#include "TextFileFormat.h"
#include "UnicodeToRoman.h"
#include "frmNotePad.h"

// Only the Odia block counts: a text holding just dandas or joiners is read as legacy codes.
bool holdsUnicodeOdia(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x0B00 && c.unicode() <= 0x0B7F) return true;
    }
    return false;
}

QString romanFromOdiaText(const tamberlo::clsOriya& engine, const QString& text, const tamberlo::WordJudge& judge,
                          QStringList* placesToCheck) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // Decided for the whole text, so a line without Odia letters in a Unicode text is not read as
    // legacy codes.
    const bool unicode = holdsUnicodeOdia(text);
    // CR LF is tried first so it counts as one break; empty lines are kept, so "a\r\n\r\nb" gives
    // three lines.
    QStringList lines = text.split(lineBreak);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString& line = lines[n];
        std::u16string odia;
        if (unicode) {
            odia = toU16View(line);
        } else if (judge) {
            tamberlo::JudgedReading read = tamberlo::legacyToUnicodeJudged(engine, toU16View(line), judge);
            odia = std::move(read.text);
            if (placesToCheck) {
                for (const tamberlo::UnsureWord& u : read.unsure) {
                    *placesToCheck << QStringLiteral("line %1: %2 (%3)")
                                          .arg(n + 1)
                                          .arg(QString::fromStdU16String(u.chosen), unsureNote(u));
                }
            }
        } else {
            odia = tamberlo::legacyToUnicode(engine, toU16View(line));
        }
        // Every path reaches Unicode Odia before unicodeToRoman applies the engine's settings.
        line = toQString(tamberlo::unicodeToRoman(engine, odia));
    }
    return lines.join(QStringLiteral("\r\n"));
}

QString romanFromOdiaFile(const tamberlo::clsOriya& engine, const QByteArray& bytes, const tamberlo::WordJudge& judge,
                          QStringList* placesToCheck) {
    QString text = decodeTextFile(bytes).text;
    // A byte order mark says how the file is encoded; it is no part of the Odia.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return romanFromOdiaText(engine, text, judge, placesToCheck);
}

QStringList shownPlaces(const QStringList& places) {
    // With 25 places, the first 20 are shown and then "... and 5 more places to check."
    if (places.size() <= kPlacesShown) return places;
    QStringList shown = places.mid(0, kPlacesShown);
    shown << QStringLiteral("... and %1 more places to check.").arg(places.size() - kPlacesShown);
    return shown;
}

QString importedPlacesMessage(const QString& fileName, const QStringList& placesToCheck) {
    return QStringLiteral("%1 holds words whose legacy codes read two ways (ଡ଼ or କ୍ଷ, ଢ଼ or ଣ) where the "
                          "word list could not tell which is meant. Check these places:\n\n%2")
        .arg(fileName, shownPlaces(placesToCheck).join(u'\n'));
}

void PasteOdiaAsRoman(frmNotePad* window, const tamberlo::WordJudge& judge) {
    if (!window) return;
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    // No list of places is passed here, so unsure words are read as the judge chooses and none are
    // reported.
    window->Text1->setSelectedText(romanFromOdiaText(window->Converter(), text, judge));
}
