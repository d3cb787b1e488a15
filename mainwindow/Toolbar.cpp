/*
 * Draws the toolbar pictures in code and builds the strip of buttons from them. drawPicture paints
 * a 16 x 16 symbol centred on the light grey face and adds a raised or sunken edge. It then
 * reduces the image to the palette of palette16(). addButton makes the released and the pressed
 * picture for each button, puts each on a hidden QLabel with the button's geometry and passes both
 * to the ImageButton. button() looks a button up by icon name so that commands can be connected to
 * it.
 */
#include "Toolbar.h"

#include <QPainter>

namespace {

// The sixteen colours of the pictures.
const QColor kBlack(0, 0, 0);
const QColor kGray(128, 128, 128);
const QColor kFace(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kNavy(0, 0, 128);
const QColor kOlive(128, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kTeal(0, 128, 128);
const QColor kMaroon(128, 0, 0);

// drawSymbol's coordinates run from 0 to 15 inside this box.
constexpr int kSymbolSize = 16;

// A white sheet outlined in black, ruled in navy every second row within a 2-pixel margin.
// Example: QRect(1, 1, 7, 9) has bottom 9, so lines fall at y 3, 5 and 7, each from x 3 to 5.
void page(QPainter& p, QRect r, bool lines) {
    p.setPen(kBlack);
    p.setBrush(kWhite);
    p.drawRect(r);
    if (!lines) return;
    p.setPen(kNavy);
    for (int y = r.top() + 2; y <= r.bottom() - 2; y += 2) p.drawLine(r.left() + 2, y, r.right() - 2, y);
}

// The symbols in a 16 x 16 box.
void drawSymbol(QPainter& p, Toolbar::Symbol symbol) {
    switch (symbol) {
    case Toolbar::Symbol::NewFile: {
        p.setPen(kBlack);
        p.setBrush(kWhite);
        // The sheet with its top right corner cut; the two lines after it draw the fold.
        const QPoint sheet[] = {{3, 0}, {10, 0}, {13, 3}, {13, 15}, {3, 15}};
        p.drawPolygon(sheet, 5);
        p.drawLine(10, 0, 10, 3);
        p.drawLine(10, 3, 13, 3);
        break;
    }
    case Toolbar::Symbol::OpenFile: {
        p.setPen(kBlack);
        p.setBrush(kYellow);
        const QPoint back[] = {{0, 4}, {1, 3}, {4, 3}, {5, 4}, {10, 4}, {10, 14}, {0, 14}};
        p.drawPolygon(back, 7);
        // The front of the folder is drawn after the back, so it covers the back's lower part.
        p.setBrush(kOlive);
        const QPoint front[] = {{0, 14}, {3, 8}, {14, 8}, {11, 14}};
        p.drawPolygon(front, 4);
        // The arrow out of the folder.
        p.setPen(kNavy);
        p.drawLine(7, 5, 8, 3);
        p.drawLine(8, 3, 9, 2);
        p.drawLine(9, 2, 13, 2);
        p.drawLine(11, 0, 13, 2);
        p.drawLine(11, 4, 13, 2);
        break;
    }
    case Toolbar::Symbol::Cut: {
        // Grey blades first, then black ones one pixel inside them, so the grey shows as shading.
        p.setPen(kGray);
        p.drawLine(4, 9, 10, 0);
        p.drawLine(10, 9, 4, 0);
        p.setPen(kBlack);
        p.drawLine(5, 9, 10, 1);
        p.drawLine(9, 9, 4, 1);
        p.setPen(kNavy);
        // No brush, so the finger rings are drawn hollow.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(1, 10, 5, 5));
        p.drawEllipse(QRect(8, 10, 5, 5));
        break;
    }
    case Toolbar::Symbol::Copy:
        page(p, QRect(1, 1, 7, 9), true);
        // The second page is drawn after the first and covers part of it.
        page(p, QRect(6, 5, 7, 10), true);
        break;
    case Toolbar::Symbol::Paste:
        p.setPen(kBlack);
        p.setBrush(kMaroon);
        // The board, then the clip on its top edge, then a sheet on top of both.
        p.drawRect(QRect(1, 2, 10, 13));
        p.setBrush(kTeal);
        p.drawRect(QRect(4, 0, 4, 3));
        page(p, QRect(6, 6, 8, 9), true);
        break;
    }
}

}  // namespace

// Holds all nine colours the pictures use, with antialiasing off. The conversion in drawPicture
// therefore finds an exact entry for every pixel.
const QVector<QRgb>& Toolbar::palette16() {
    static const QVector<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

QImage Toolbar::drawPicture(Symbol symbol, QSize size, bool pressed) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kFace);
    const int w = size.width();
    const int h = size.height();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        const int shift = pressed ? 1 : 0;
        // Centres the symbol box. Example: a 24 x 22 button moves it to (4, 3), or to (5, 4) when
        // pressed; a 25-pixel width also gives 4, since 9 / 2 is 4.
        p.translate((w - kSymbolSize) / 2 + shift, (h - kSymbolSize) / 2 + shift);
        drawSymbol(p, symbol);
        p.resetTransform();
        // The edge: light above and left, dark below and right when raised; dark above and
        // left when sunken.
        const QColor outerTopLeft = pressed ? kBlack : kWhite;
        const QColor outerBottomRight = pressed ? kWhite : kBlack;
        p.setPen(outerTopLeft);
        // The top and left outer lines stop one pixel short, so the bottom right corner belongs to
        // the bottom and right lines.
        p.drawLine(0, 0, w - 2, 0);
        p.drawLine(0, 0, 0, h - 2);
        p.setPen(outerBottomRight);
        p.drawLine(0, h - 1, w - 1, h - 1);
        p.drawLine(w - 1, 0, w - 1, h - 1);
        p.setPen(kGray);
        if (pressed) {
            p.drawLine(1, 1, w - 2, 1);
            p.drawLine(1, 1, 1, h - 2);
        } else {
            p.drawLine(1, h - 2, w - 2, h - 2);
            p.drawLine(w - 2, 1, w - 2, h - 2);
        }
    }
    // Threshold and no dithering: each pixel takes its nearest palette entry, with no patterns
    // mixed in.
    return image.convertToFormat(QImage::Format_Indexed8, palette16(), Qt::ThresholdDither | Qt::AvoidDither);
}

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picToolbar"));
    // 27 pixels high: room for the 22-pixel buttons and a margin.
    setFixedHeight(27);
    setAutoFillBackground(true);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, kFace);
    setPalette(strip);
    setFocusPolicy(Qt::NoFocus);

    // The file buttons sit at x 0 and 24. The edit buttons start at 56, leaving a gap between the
    // two groups.
    imgFileNewButton = addButton(QStringLiteral("imgFileNewButton"), QStringLiteral("New File"), Symbol::NewFile,
                                 QRect(0, 0, 24, 22), imgFileNewButtonUp, imgFileNewButtonDn);
    imgFileOpenButton = addButton(QStringLiteral("imgFileOpenButton"), QStringLiteral("Open File"),
                                  Symbol::OpenFile, QRect(24, 0, 24, 22), imgFileOpenButtonUp, imgFileOpenButtonDn);
    imgCutButton = addButton(QStringLiteral("imgCutButton"), QStringLiteral("Cut"), Symbol::Cut,
                             QRect(56, 0, 25, 22), imgCutButtonUp, imgCutButtonDn);
    imgCopyButton = addButton(QStringLiteral("imgCopyButton"), QStringLiteral("Copy"), Symbol::Copy,
                              QRect(80, 0, 25, 22), imgCopyButtonUp, imgCopyButtonDn);
    imgPasteButton = addButton(QStringLiteral("imgPasteButton"), QStringLiteral("Paste"), Symbol::Paste,
                               QRect(104, 0, 25, 22), imgPasteButtonUp, imgPasteButtonDn);
}

// Both pictures go on labels that are hidden and share the button's geometry. The labels are named
// name + "Up" and name + "Dn" and are written through up and down into the matching member fields.
ImageButton* Toolbar::addButton(const QString& name, const QString& tip, Symbol symbol, QRect geometry,
                                QLabel*& up, QLabel*& down) {
    auto holder = [&](const QString& suffix, bool pressed) {
        auto* label = new QLabel(this);
        label->setObjectName(name + suffix);
        label->setPixmap(QPixmap::fromImage(drawPicture(symbol, geometry.size(), pressed)));
        label->setGeometry(geometry);
        label->hide();
        return label;
    };
    up = holder(QStringLiteral("Up"), false);
    down = holder(QStringLiteral("Dn"), true);
    auto* button = new ImageButton(up, down, this);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setGeometry(geometry);
    return button;
}

void Toolbar::setEditButtonsVisible(bool visible) {
    for (ImageButton* button : editButtons()) button->setVisible(visible);
}

// The comparison is exact and case-sensitive. An unknown name gives nullptr, which
// placeToolbarCommands skips.
ImageButton* Toolbar::button(const QString& icon) const {
    const std::pair<const char*, ImageButton*> buttons[] = {
        {"document-new", imgFileNewButton}, {"document-open", imgFileOpenButton}, {"edit-cut", imgCutButton},
        {"edit-copy", imgCopyButton},       {"edit-paste", imgPasteButton},
    };
    for (const auto& [name, button] : buttons) {
        if (icon == QLatin1String(name)) return button;
    }
    return nullptr;
}
