// TextPane: a multi-line text pane that speaks the program's text model. The text is lines
// joined by CR LF; positions are 0-based and CR and LF count one character each. Qt keeps one
// break per block, so a model position is the Qt position plus the block number.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class TextPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextPane(QWidget* parent = nullptr);

    // The whole text, lines joined by CR LF. Writing replaces everything and shows line 0.
    QString text() const;
    void setText(const QString& text);
    int textLength() const;

    // The selection in model positions. Writing the start puts the caret there with nothing
    // selected; writing the length selects that many characters from the start.
    int selStart() const;
    int selLength() const;
    void setSelStart(int start);
    void setSelLength(int length);
    void setSelection(int start, int length);

    // Reading gives the selected characters; writing replaces the selection and leaves the
    // caret after the new text.
    QString selectedText() const;
    void setSelectedText(const QString& text);

    QString fontName() const;
    void setFontName(const QString& name);
    qreal fontSize() const;  // points
    void setFontSize(qreal points);

    // Locked: the user can move the caret, select and copy, but not change the text. The
    // program can still write it.
    bool isLocked() const;
    void setLocked(bool locked);

    // The line operations.
    int lineFromChar(int position) const;
    int lineCount() const;
    int firstVisibleLine() const;
    void lineScroll(int lines);  // scrolls the view down by lines, never past the last line

    // The character at a model position (CR and LF of a line break included), without
    // building the whole text; a null QChar past the end.
    QChar charAt(int position) const;

    // Conversions between model positions and Qt's.
    int toQtPosition(int position) const;
    int toModelPosition(int qtPosition) const;

private:
    void applySelection(int start, int length);
};
