#include <gtest/gtest.h>

#include "DocumentLayout.h"

TEST(DocumentLayout, RulesPlaceThePanesAndBarsInWindowUnits) {
    PaneGeometry g;
    g.bar1Height = 24;
    applyResizeRules(56.09982, 500, g);
    EXPECT_FLOAT_EQ(g.inputWidth, 23);
    EXPECT_FLOAT_EQ(g.inputHeight, 490);
    EXPECT_FLOAT_EQ(g.outputLeft, 26);
    EXPECT_FLOAT_EQ(g.outputWidth, 32);
    EXPECT_FLOAT_EQ(g.outputHeight, 490);
    EXPECT_FLOAT_EQ(g.bar1Left, 23);
    EXPECT_FLOAT_EQ(g.bar2Left, 23);
    EXPECT_FLOAT_EQ(g.bar1Top, 10);
    EXPECT_FLOAT_EQ(g.bar2Top, 37);
}

TEST(DocumentLayout, ARefusedValueSkipsOnlyItsRule) {
    // Taken literally the interior is one unit tall: both heights are refused and keep their
    // values, everything after them still runs.
    PaneGeometry g;
    g.inputHeight = 473;
    g.outputHeight = 473;
    g.bar1Height = 24;
    applyResizeRules(56.09982, 1, g);
    EXPECT_FLOAT_EQ(g.inputHeight, 473);
    EXPECT_FLOAT_EQ(g.outputHeight, 473);
    EXPECT_FLOAT_EQ(g.inputWidth, 23);
    EXPECT_FLOAT_EQ(g.outputWidth, 32);
    EXPECT_FLOAT_EQ(g.bar2Top, 37);

    // A too narrow window refuses the input width; the rules that read it use the old one.
    PaneGeometry narrow;
    narrow.inputWidth = 40;
    narrow.bar1Height = 24;
    applyResizeRules(4, 300, narrow);
    EXPECT_FLOAT_EQ(narrow.inputWidth, 40);
    EXPECT_FLOAT_EQ(narrow.outputLeft, 43);
    EXPECT_FLOAT_EQ(narrow.bar1Left, 40);
    EXPECT_FLOAT_EQ(narrow.inputHeight, 290);

    // A store that refuses one field: only that field keeps its value.
    PaneGeometry h;
    h.bar1Top = 12;
    h.bar1Height = 24;
    applyResizeRules(100, 300, h, [&h](float PaneGeometry::*field, double value) {
        if (field == &PaneGeometry::bar1Top) return false;
        h.*field = static_cast<float>(value);
        return true;
    });
    EXPECT_FLOAT_EQ(h.bar1Top, 12);
    EXPECT_FLOAT_EQ(h.bar2Top, 39);
    EXPECT_FLOAT_EQ(h.inputWidth, 45);
}
