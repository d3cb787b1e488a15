// Help > About Tamberlo: what the program is, its version and the fonts it uses.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The program's version, from the build.
QString programVersion();

// The fonts in use, as the main window finds them.
struct FontFacts {
    QString inputFont;  // the active document's input pane; empty when no document is open
    qreal inputPointSize = 0;
    QString legacyFont;  // the output pane's font in the legacy view
    QString unicodeFont;  // ... and in the Unicode view
    bool unicodeView = false;  // the view now chosen
};

// The output fonts: the legacy font the glyph codes belong to, and the Unicode view's font
// (the one chosen under Options, if any).
QString legacyOutputFontName();
QString unicodeOutputFontName();
bool fontInstalled(const QString& family);

// The text lines of the box.
QString aboutHeading();
QString aboutDescription();
QString aboutFonts(const FontFacts& facts);

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const FontFacts& facts, QWidget* parent = nullptr);

    QLabel* lblHeading;
    QLabel* lblDescription;
    QLabel* lblFonts;
    QPushButton* cmdOK;
};
