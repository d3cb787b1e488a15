// The Roman words of an input line as the word suggestions read them: runs of letters and the
// scheme's marks (. ~ _ ^). A full stop after a vowel ends the word, unless it starts a letter of
// its own (".n", ".h", ".N", ".y", ".D"); after a consonant it belongs to the letter ("k.", "D.").
#pragma once

#include <QStringView>
#include <vector>

// Part of a line, from `start` up to `end`; empty (start == end == -1) when there is none.
struct LineSpan {
    int start = -1;
    int end = -1;
    bool isEmpty() const { return end <= start; }
    int length() const { return end - start; }
    bool operator==(const LineSpan&) const = default;
};

bool isRomanWordCharacter(QChar c);

// The words of a line, in order; each holds at least one letter.
std::vector<LineSpan> romanWords(QStringView line);
// The word that ends exactly at `end` (a caret after the last letter typed); empty when the
// text there ends no word or goes on with a letter of the same run.
LineSpan romanWordEndingAt(QStringView line, int end);
// The word that `position` is in or touches (a caret at its start or end).
LineSpan romanWordAt(QStringView line, int position);
