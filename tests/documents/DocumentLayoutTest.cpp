#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DocumentLayout.h"

namespace {

// The size bars are 12 pixels wide.
constexpr double kBarWidthUnits = 12 / UnitMapping::kPixelsPerUnitX;
constexpr float kBarHeight = 24;

PaneGeometry laidOut(double width, double height) {
    PaneGeometry g;
    g.bar1Height = kBarHeight;
    applyResizeRules(width, height, g);
    return g;
}

}  // namespace

// At every size a window can have, the panes stand side by side without overlapping, share the
// width about equally, reach the right edge without passing it, and grow with the window; the
// bars stand one under the other in the gap between the panes.
TEST(DocumentLayout, PanesFillTheWindowWithTheBarsBetweenThem) {
    const PaneGeometry first = laidOut(12, 11);
    for (const double height : {11.0, 61.0, 300.0, 483.0, 1000.0}) {
        PaneGeometry previous;
        for (double width = 12; width <= 700; width += 0.37) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << " units");
            const PaneGeometry g = laidOut(width, height);
            ASSERT_GT(g.inputWidth, 0);
            // Side by side, the bars in the gap, nothing overlapping.
            EXPECT_EQ(g.bar1Left, g.bar2Left);
            EXPECT_GE(g.bar1Left, g.inputWidth);
            EXPECT_LE(g.bar1Left + kBarWidthUnits, g.outputLeft);
            EXPECT_GE(g.bar2Top, g.bar1Top + g.bar1Height);
            EXPECT_GT(g.bar1Top, 0);
            // About half the width each.
            EXPECT_LE(std::abs(g.inputWidth - width / 2), 8);
            EXPECT_LE(std::abs(g.outputWidth - width / 2), 8);
            // The output pane reaches the right edge; the units the mapping keeps back on the
            // right are all it may use beyond it.
            const double right = g.outputLeft + g.outputWidth;
            EXPECT_GE(right, width);
            EXPECT_LE(right, width + UnitMapping::kRightMarginUnits);
            // Both panes as tall as the window less the same bottom margin at every size.
            EXPECT_EQ(g.inputHeight, g.outputHeight);
            EXPECT_GT(g.inputHeight, 0);
            EXPECT_LE(g.inputHeight, height);
            EXPECT_EQ(height - g.inputHeight, 11 - first.inputHeight);
            // The bars keep their place; a wider window never narrows a pane.
            EXPECT_EQ(g.bar1Top, first.bar1Top);
            EXPECT_EQ(g.bar2Top, first.bar2Top);
            EXPECT_GE(g.inputWidth, previous.inputWidth);
            EXPECT_GE(g.outputWidth, previous.outputWidth);
            previous = g;
        }
    }
}

// A refused value keeps what the field held and the rule is skipped; every other rule runs and
// gives what it gives without the refusal, reading the kept value where it reads that field.
TEST(DocumentLayout, ARefusedValueSkipsOnlyItsRule) {
    // Taken literally the interior is one unit tall: both heights are refused.
    const PaneGeometry normal = laidOut(56.09982, 500);
    PaneGeometry g;
    g.inputHeight = 473;
    g.outputHeight = 473;
    g.bar1Height = kBarHeight;
    applyResizeRules(56.09982, 1, g);
    EXPECT_FLOAT_EQ(g.inputHeight, 473);
    EXPECT_FLOAT_EQ(g.outputHeight, 473);
    for (const auto field : {&PaneGeometry::inputWidth, &PaneGeometry::outputLeft, &PaneGeometry::outputWidth,
                             &PaneGeometry::bar1Left, &PaneGeometry::bar1Top, &PaneGeometry::bar2Left,
                             &PaneGeometry::bar2Top}) {
        EXPECT_FLOAT_EQ(g.*field, normal.*field);
    }

    // A too narrow window refuses the input width: the rules that read it place the rest as for
    // a window whose input pane is that wide.
    PaneGeometry narrow;
    narrow.inputWidth = 40;
    narrow.bar1Height = kBarHeight;
    applyResizeRules(4, 300, narrow);
    const PaneGeometry forty = laidOut(90, 300);
    ASSERT_FLOAT_EQ(forty.inputWidth, 40);
    EXPECT_FLOAT_EQ(narrow.inputWidth, 40);
    for (const auto field : {&PaneGeometry::inputHeight, &PaneGeometry::outputLeft, &PaneGeometry::outputWidth,
                             &PaneGeometry::outputHeight, &PaneGeometry::bar1Left, &PaneGeometry::bar2Left,
                             &PaneGeometry::bar2Top}) {
        EXPECT_FLOAT_EQ(narrow.*field, forty.*field);
    }

    // A store that refuses one field: only that field keeps its value, and the second bar stands
    // under the first where it is.
    PaneGeometry h;
    h.bar1Top = 12;
    h.bar1Height = kBarHeight;
    applyResizeRules(100, 300, h, [&h](float PaneGeometry::*field, double value) {
        if (field == &PaneGeometry::bar1Top) return false;
        h.*field = static_cast<float>(value);
        return true;
    });
    const PaneGeometry wide = laidOut(100, 300);
    ASSERT_NE(wide.bar1Top, 12);
    EXPECT_FLOAT_EQ(h.bar1Top, 12);
    EXPECT_FLOAT_EQ(h.bar2Top - h.bar1Top, wide.bar2Top - wide.bar1Top);
    EXPECT_FLOAT_EQ(h.inputWidth, wide.inputWidth);
    EXPECT_FLOAT_EQ(h.outputWidth, wide.outputWidth);
}
