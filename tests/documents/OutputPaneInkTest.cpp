// The output pane's lines of tall Odia stacks, rendered for real at several sizes of the size
// bar, in both renderings: each line's ink must stay clear of the next line's ink and must be
// drawn whole (nothing cut by the pane's edges or by a neighbour), selected or not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>

#include "AppFixture.h"
#include "ConvertedText.h"

namespace {

// Roman lines whose Odia reaches far up (reph, ି, ଁ) and down (ୁ ୂ ୃ, phalas).
const QStringList kRomanLines = {QStringLiteral("rtti strii kShmii"), QStringLiteral("dRu .Du barShaa"),
                                 QStringLiteral("tiaari rddhwa gaa.n"), QStringLiteral("nkuu sTrii rtti")};

struct InkRows {
    int top = -1;  // first and last row with ink; -1 when there is none
    int bottom = -1;
    bool any() const { return top >= 0; }
    int height() const { return any() ? bottom - top + 1 : 0; }
};

InkRows inkRows(const QImage& image, QRgb background) {
    InkRows rows;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != (background & 0xFFFFFF)) {
                if (rows.top < 0) rows.top = y;
                rows.bottom = y;
                break;
            }
        }
    }
    return rows;
}

// The ink rows of one line of text drawn on its own, with room on every side.
InkRows freeInk(const QString& text, const QFont& font) {
    const int px = QFontInfo(font).pixelSize();
    QImage image(px * 30, px * 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    layout.draw(&p, QPointF(px, px * 3));
    p.end();
    return inkRows(image, qRgb(255, 255, 255));
}

class OutputPaneInkTest : public FirstDocumentFixture, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    void SetUp() override {
        FirstDocumentFixture::SetUp();
        unicode = std::get<0>(GetParam());
        size = std::get<1>(GetParam());
        d->document().setUnicodeOutput(unicode);
        d->VScroll2->setValue(size);
        pane = d->txtOutput;
        // Distinct colours, so that the selection's background can be told from the text.
        QPalette p = pane->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::Base, Qt::white);
            p.setColor(group, QPalette::Text, Qt::black);
            p.setColor(group, QPalette::Highlight, QColor(0, 0, 255));
            p.setColor(group, QPalette::HighlightedText, QColor(255, 0, 0));
        }
        pane->setPalette(p);
        const int px = QFontInfo(pane->font()).pixelSize();
        // Room for every line at any spacing, so no line needs scrolling into view.
        pane->resize(px * 22, px * 6 * static_cast<int>(kRomanLines.size()) + 60);
        d->Text1->setFocus();
        for (const QString& roman : kRomanLines) lines << convertedOutput(roman, unicode).chopped(2);
    }

    QString text(int onlyLine = -1) const {
        QStringList shown;
        for (int i = 0; i < lines.size(); ++i) shown << (onlyLine < 0 || i == onlyLine ? lines[i] : QString());
        return shown.join(QStringLiteral("\r\n"));
    }

    QImage render() const {
        QApplication::processEvents();
        return pane->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    bool unicode = false;
    int size = 0;
    TextPane* pane = nullptr;
    QStringList lines;
};

}  // namespace

TEST_P(OutputPaneInkTest, EveryLineIsWholeAndClearOfItsNeighbours) {
    ASSERT_EQ(pane->fontSize(), size);
    InkRows previous;
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i << ": " << lines[i].toStdString());
        pane->setText(text(i));
        const InkRows shown = inkRows(render(), qRgb(255, 255, 255));
        const InkRows whole = freeInk(lines[i], pane->font());
        ASSERT_TRUE(shown.any());
        // Nothing cut by the pane's top or bottom edge.
        EXPECT_GT(shown.top, 0);
        EXPECT_LT(shown.bottom, pane->viewport()->height() - 1);
        EXPECT_NEAR(shown.height(), whole.height(), 1);
        // Below the line above, with no row shared.
        if (previous.any()) {
            EXPECT_GT(shown.top, previous.bottom) << "overlaps the line above";
        }
        previous = shown;
    }
}

TEST_P(OutputPaneInkTest, SelectingKeepsEveryMark) {
    pane->setText(text());
    const QImage plain = render();
    pane->selectAll();
    const QImage selected = render();
    ASSERT_EQ(plain.size(), selected.size());
    const QRgb base = qRgb(255, 255, 255);
    const QRgb highlight = qRgb(0, 0, 255);
    auto ink = [](const QImage& image, int x, int y, QRgb a, QRgb b) {
        const QRgb c = image.pixel(x, y) & 0xFFFFFF;
        return c != (a & 0xFFFFFF) && c != (b & 0xFFFFFF);
    };
    int plainInk = 0;
    int lost = 0;
    bool highlighted = false;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            highlighted = highlighted || (selected.pixel(x, y) & 0xFFFFFF) == (highlight & 0xFFFFFF);
            if (!ink(plain, x, y, base, base)) continue;
            ++plainInk;
            // The same ink in the selected rendering, give or take a pixel of antialiasing.
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    found = sx >= 0 && sy >= 0 && sx < selected.width() && sy < selected.height() &&
                            ink(selected, sx, sy, base, highlight);
                }
            }
            if (!found) ++lost;
        }
    }
    ASSERT_TRUE(highlighted) << "nothing was shown selected";
    ASSERT_GT(plainInk, 0);
    EXPECT_EQ(lost, 0) << "of " << plainInk << " ink pixels";
}

// What a widget was asked to paint.
class PaintedRegion : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_P(OutputPaneInkTest, ASelectionThatGoesIsRepaintedWhole) {
    pane->setText(text());
    pane->selectAll();
    QApplication::processEvents();
    const QRect inked = [&] {
        const InkRows rows = inkRows(render(), qRgb(255, 255, 255));
        return QRect(0, rows.top, pane->viewport()->width(), rows.height());
    }();
    PaintedRegion painted;
    pane->viewport()->installEventFilter(&painted);
    pane->setSelStart(0);
    QApplication::processEvents();
    pane->viewport()->removeEventFilter(&painted);
    // Of the part on screen (the pane is larger than its window here).
    const QRegion shown = QRegion(inked) & pane->viewport()->visibleRegion();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE((shown - painted.region).isEmpty()) << "the old selection's bands were left as they were";
}

INSTANTIATE_TEST_SUITE_P(BothRenderingsAtSeveralSizes, OutputPaneInkTest,
                         testing::Combine(testing::Bool(), testing::Values(8, 20, 36, 72)),
                         [](const testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Unicode" : "Legacy") + "At" +
                                    std::to_string(std::get<1>(info.param));
                         });
