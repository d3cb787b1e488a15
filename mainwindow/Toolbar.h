// The toolbar strip picToolbar: five image buttons (New File, Open File, Cut, Copy, Paste) and
// the ten hidden holders of their released and pressed pictures. The three edit buttons are
// shown and hidden together; hiding the strip leaves their own state as it was.
#pragma once

#include <QImage>
#include <QLabel>
#include <QVector>
#include <QWidget>
#include <array>

#include "ImageButton.h"

class Toolbar : public QWidget {
    Q_OBJECT
public:
    enum class Symbol { NewFile, OpenFile, Cut, Copy, Paste };

    explicit Toolbar(QWidget* parent = nullptr);

    ImageButton* imgFileNewButton;
    ImageButton* imgFileOpenButton;
    ImageButton* imgCutButton;
    ImageButton* imgCopyButton;
    ImageButton* imgPasteButton;

    QLabel* imgFileNewButtonUp;
    QLabel* imgFileNewButtonDn;
    QLabel* imgFileOpenButtonUp;
    QLabel* imgFileOpenButtonDn;
    QLabel* imgCutButtonUp;
    QLabel* imgCutButtonDn;
    QLabel* imgCopyButtonUp;
    QLabel* imgCopyButtonDn;
    QLabel* imgPasteButtonUp;
    QLabel* imgPasteButtonDn;

    // The button showing the picture of this freedesktop icon name ("document-new", "document-open",
    // "edit-cut", "edit-copy", "edit-paste"); nullptr for any other.
    ImageButton* button(const QString& icon) const;

    std::array<ImageButton*, 3> editButtons() const { return {imgCutButton, imgCopyButton, imgPasteButton}; }
    void setEditButtonsVisible(bool visible);

    // A button picture: the symbol on the light grey face, with a raised edge, or a sunken one
    // and the symbol one pixel right and down. Drawn in the 16 colours of palette16().
    static QImage drawPicture(Symbol symbol, QSize size, bool pressed);
    static const QVector<QRgb>& palette16();

private:
    ImageButton* addButton(const QString& name, const QString& tip, Symbol symbol, QRect geometry,
                           QLabel*& up, QLabel*& down);
};
