// LiveOutput keeps the output pane equal to the converted input: output line k is a space,
// the conversion of input line k and CR LF. A change of the input converts only the input
// lines it touched and replaces only their output lines; the result always equals a full
// rebuild. Afterwards the output's top line follows the caret.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class TextPane;

class LiveOutput : public QObject {
    Q_OBJECT
public:
    using LineConverter = std::function<QString(const QString& line)>;

    LiveOutput(TextPane* input, TextPane* output, LineConverter convert, QObject* parent = nullptr);

    // A new converter, and the output converted again with it.
    void setConverter(LineConverter convert);
    // The same without converting now (conversion is held back).
    void setConverterOnly(LineConverter convert);

    // The input changed at Qt position `position`: `removed` characters went, `added` came.
    void inputChanged(int position, int removed, int added);
    // Converts the whole input again.
    void rebuild();
    // The output no longer matches the input (conversion was held back, or the output pane was
    // written directly): the next change rebuilds it whole.
    void markStale() { stale_ = true; }

    // The output text for a whole input text, the reference the live update must equal.
    static QString convertWhole(const QString& input, const LineConverter& convert);

    // Scrolls the output so that the line of the input's caret (or of the end of a longer
    // selection) stands at its top.
    void followCaret();

private:
    void outputChanged();
    void replaceOutputLines(int first, int oldLast, int newLast);
    void followCaretLater();
    int caretTarget() const;

    TextPane* input_;
    TextPane* output_;
    LineConverter convert_;
    int knownInputLines_ = 1;
    bool stale_ = true;
    bool writing_ = false;
    bool followPending_ = false;
    int followedLine_ = 0;
};
