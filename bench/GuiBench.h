// What the benchmarks of windows share: a host for a document window of its own, documents of
// generated text, key presses, and a main() on Qt's offscreen platform unless another is set,
// away from the user's settings and recovery copies.
#pragma once

#include <QString>

#include <cstddef>

#include "frmNotePad.h"

class QWidget;

namespace tamberlo::bench {

// Hosts document windows outside a main window; closing one asks nothing.
class BenchHost : public DocumentHost {
public:
    bool queryUnload(frmNotePad&) override { return true; }
    void unload(frmNotePad&) override {}
};

// About `bytes` of generated phonetic text in lines ending in CR LF, as a document holds it.
QString documentText(std::size_t bytes, unsigned seed);

// A key pressed and released in `target`.
void sendKey(QWidget* target, int key, const QString& text);

// Runs the benchmarks chosen on the command line inside a QApplication, with the settings and
// data folders in a temporary folder; `prepare`, when given, runs once the application exists.
int runGuiBenchmarks(int argc, char** argv, void (*prepare)() = nullptr);

}  // namespace tamberlo::bench
