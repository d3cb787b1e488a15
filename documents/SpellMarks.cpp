/*
 * Finds the stretches of output lines to underline as unknown words, caching each line's result on
 * its QTextBlock. Switching on hands the output pane a mark source that calls marks(). marks()
 * pairs the output block with the input block of the same number, gets the line's words, and keeps
 * the spans of those the source does not know. recheck() raises the generation, which invalidates
 * every cached line at once, and repaints. It runs on switching, on dictionary load and on
 * user-word changes.
 */
#include "SpellMarks.h"

#include <QTextBlock>

#include "EngineText.h"
#include "OdiaOutputPane.h"
#include "WordSuggestionSource.h"
#include "frmNotePad.h"

namespace {

// A line's marks as last found, and what they were found for.
struct KeptMarks : QTextBlockUserData {
    int generation = -1;
    QString shown;  // the output line
    QString roman;  // its input line: the legacy codes of different Odia can be the same
    std::vector<LineSpan> spans;
};

}  // namespace

SpellMarks::SpellMarks(frmNotePad* window, WordSuggestionSource& source, QObject* parent)
    : QObject(parent), window_(window), source_(source) {
    connect(&source_, &WordSuggestionSource::userWordsChanged, this, &SpellMarks::recheck);
    connect(&source_, &WordSuggestionSource::loaded, this, &SpellMarks::recheck);
}

void SpellMarks::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    auto* output = static_cast<OdiaOutputPane*>(window_->txtOutput);
    if (on) {
        output->setMarkSource([this](const QTextBlock& block) { return marks(block); });
    } else {
        output->setMarkSource({});
    }
    recheck();
}

void SpellMarks::recheck() {
    ++generation_;
    window_->txtOutput->viewport()->update();
}

std::vector<OutputWord> SpellMarks::wordsOfLine(int line) const {
    const QTextBlock out = window_->txtOutput->document()->findBlockByNumber(line);
    const QTextBlock in = window_->Text1->document()->findBlockByNumber(line);
    // While conversion is held back the output's lines are not the input's.
    if (!out.isValid() || !in.isValid() || window_->Importing()) return {};
    const QString roman = TextPane::lineText(in);
    const QString shown = out.text();
    const bool unicode = window_->document().unicodeOutput();
    // In the Unicode view the pane line, minus its leading space, is the conversion itself; the
    // legacy view converts the input line again.
    const QString odia = unicode ? shown.mid(1) : toQString(window_->Converter().romanToUnicode(toU16View(roman)));
    return outputWords(roman, odia, shown, unicode);
}

// Always false while the check is off.
bool SpellMarks::flags(const QString& odia) const { return on_ && !source_.knows(odia); }

std::vector<LineSpan> SpellMarks::marks(const QTextBlock& outputBlock) {
    if (!on_ || !source_.spellChecker()) return {};
    const QTextBlock in = window_->Text1->document()->findBlockByNumber(outputBlock.blockNumber());
    const QString roman = in.isValid() ? TextPane::lineText(in) : QString();
    auto* kept = static_cast<KeptMarks*>(outputBlock.userData());
    const QString shown = outputBlock.text();
    // A cached result is reused only while the generation, the output line and the input line are
    // all unchanged.
    if (kept && kept->generation == generation_ && kept->shown == shown && kept->roman == roman) return kept->spans;

    std::vector<LineSpan> spans;
    for (const OutputWord& w : wordsOfLine(outputBlock.blockNumber())) {
        if (w.shown.isEmpty() || source_.knows(w.odia)) continue;
        // In the legacy view the words of one stretch share its place.
        if (spans.empty() || !(spans.back() == w.shown)) spans.push_back(w.shown);
    }
    // Counts lines checked afresh, that is, cache misses.
    ++checkedLines_;
    if (!kept) {
        kept = new KeptMarks;
        // A copy is made because the parameter is const; the document owns the data once it is
        // set.
        QTextBlock(outputBlock).setUserData(kept);
    }
    kept->generation = generation_;
    kept->shown = shown;
    kept->roman = roman;
    kept->spans = spans;
    return spans;
}
