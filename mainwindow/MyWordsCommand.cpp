// Options > My Words: the user's own words, read from the list as it is on disk, shown with their
// Roman spellings for editing; OK writes the list atomically (its notes and other lines kept),
// Cancel changes nothing. A list that cannot be read is told, and left as it is.
#include <QSet>

#include "EngineText.h"
#include "LexiconBuilder.h"
#include "UiServices.h"
#include "UnicodeToRoman.h"
#include "frmMDI.h"

void frmMDI::EditUserWords(QWidget* parent) {
    auto* window = qobject_cast<frmNotePad*>(parent);
    if (!window) window = activeDocument();
    if (!window) return;
    const tamberlo::clsOriya& engine = window->Converter();
    words_.finishLoading();
    QString error;
    std::optional<tamberlo::suggest::UserWords> list = words_.readUserWords(error);
    if (!list) {
        ui_.messageBox(parent, QStringLiteral("Your own words cannot be shown: %1. The list is left as it is.").arg(error),
                       kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::Warning);
        return;
    }
    std::vector<UiServices::UserWord> shown;
    for (const std::u16string& odia : list->words()) {
        shown.push_back({QString::fromStdU16String(odia), QString::fromStdU16String(tamberlo::unicodeToRoman(engine, odia))});
    }
    const UiServices::UserWordOf wordOf = [&engine](const QString& roman) {
        std::u16string odia;
        // One word: no spaces, and Odia that the list can hold.
        if (!roman.isEmpty() && !roman.contains(QLatin1Char(' '))) {
            odia = tamberlo::suggest::normaliseOdiaWord(engine.romanToUnicode(toU16View(roman)));
            if (!tamberlo::suggest::UserWords().add(odia)) odia.clear();
        }
        return UiServices::UserWord{QString::fromStdU16String(odia), roman};
    };
    const std::optional<std::vector<UiServices::UserWord>> edited = ui_.editUserWords(parent, shown, wordOf);
    if (!edited) return;

    QSet<QString> kept;
    for (const UiServices::UserWord& w : *edited) kept.insert(w.odia);
    for (const UiServices::UserWord& w : shown) {
        if (!kept.contains(w.odia)) list->remove(w.odia.toStdU16String());
    }
    for (const UiServices::UserWord& w : *edited) list->add(w.odia.toStdU16String());
    if (!words_.writeUserWords(*list, error)) {
        ui_.messageBox(parent, QStringLiteral("Your own words cannot be kept: %1.").arg(error), kAppTitle,
                       UiServices::Buttons::Ok, UiServices::Icon::Warning);
    }
}
