// The text a pane holds just before its caret, on the caret's line: what the status bar reads
// to show the cluster being typed. Nothing while text is selected.
#pragma once

#include <QString>

class TextPane;

QString lineBeforeCaret(const TextPane& pane, int maxChars);
