// TextPane: a multi-line text pane that speaks the program's text model. The text is lines
// joined by CR LF; positions are 0-based and CR and LF count one character each. Qt keeps one
// break per block, so a model position is the Qt position plus the block number.
//
// Characters the text document cannot hold as themselves. QTextDocument ends a block at a lone
// CR or LF, U+2029 and the frame markers U+FDD0 and U+FDD1, and lays out U+2028 as a line break,
// yet in the model each of them is a character inside its line. The pane keeps each one in its
// document as a stand-in of the same length: a lone low surrogate (U+DC0D for CR, U+DC0A for LF,
// U+DC28, U+DC29, U+DCD0, U+DCD1 for the other four), which the pane shows as a visible
// replacement mark on its line. Real text never holds a lone surrogate (it is no Unicode scalar
// value and no file decodes to one), so a stand-in cannot be taken for text: text written into
// the pane has any lone surrogate replaced by U+FFFD first, and a low surrogate that follows a
// high one is always read as the second half of its pair. Every way in and out of the pane
// (text, selected text, typing, input methods, drag and drop, the clipboard, undo) maps through
// toPaneText and toModelText, so positions keep counting one character per model character.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringView>
#include <functional>

class QMimeData;
class QTextBlock;

class TextPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextPane(QWidget* parent = nullptr);

    // The whole text, lines joined by CR LF. Writing replaces everything and shows line 0.
    QString text() const;
    void setText(const QString& text);
    int textLength() const;

    // The selection in model positions. Writing the start puts the caret there with nothing
    // selected; writing the length selects that many characters from the start. A position
    // never falls between the two halves of a surrogate pair: the start moves back to the pair,
    // the end forward past it.
    int selStart() const;
    int selLength() const;
    void setSelStart(int start);
    void setSelLength(int length);
    void setSelection(int start, int length);

    // Reading gives the selected characters; writing replaces the selection and leaves the
    // caret after the new text.
    QString selectedText() const;
    void setSelectedText(const QString& text);

    // What Copy puts on the clipboard for the selection: the selected text, or what the copy
    // filter makes of it. The filter is told whether the selection begins at a line's start.
    using CopyFilter = std::function<QString(const QString& selected, bool fromLineStart)>;
    void setCopyFilter(CopyFilter filter) { copyFilter_ = std::move(filter); }
    bool hasCopyFilter() const { return static_cast<bool>(copyFilter_); }
    QString copyText() const;

    QString fontName() const;
    void setFontName(const QString& name);
    qreal fontSize() const;  // points
    void setFontSize(qreal points);

    // Locked: the user can move the caret, select and copy, but not change the text. The
    // program can still write it.
    bool isLocked() const;
    void setLocked(bool locked);

    // Word wrap: long lines wrap at the pane's edge. The line operations below keep counting
    // text lines, never screen rows.
    bool wordWrap() const;
    void setWordWrap(bool on);

    // The line operations.
    int lineFromChar(int position) const;
    int lineCount() const;
    int firstVisibleLine() const;
    void lineScroll(int lines);  // scrolls the view down by lines, never past the last line
    // Puts text line `line` at the top of the view (as far as the view can scroll).
    void showLineAtTop(int line);

    // The character at a model position (CR and LF of a line break included), without
    // building the whole text; a null QChar past the end.
    QChar charAt(int position) const;

    // Conversions between model positions and Qt's.
    int toQtPosition(int position) const;
    int toModelPosition(int qtPosition) const;

    // The model text of one block (a line without its break).
    static QString lineText(const QTextBlock& block);

    // The mapping between model text and the document's own form (see above). toPaneText turns
    // CR LF into block breaks; toPaneLine takes text that is one line, so every CR and LF in
    // it is a character. `before` is the document character before `paneText`, if any.
    static QString toPaneText(QStringView text);
    static QString toPaneLine(QStringView line);
    static QString toModelText(QStringView paneText, QChar before = QChar());

    // Text on the clipboard. Text copied from a pane as it stands (`exact`) carries its model
    // text beside the plain text, so that a paste gives back every character; the plain text has
    // the system's line breaks (LF outside Windows). Plain text from elsewhere has its line
    // breaks (CR LF, LF or CR) made CR LF.
    static QMimeData* mimeDataForText(const QString& plainText, bool exact);
    static QString textFromMimeData(const QMimeData* data);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void applySelection(int start, int length);
    int snapToCodePoint(int qtPosition, bool forward) const;

    CopyFilter copyFilter_;
};
