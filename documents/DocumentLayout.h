// The document window's layout rules on resize, in the window's own units, and the mapping of
// those units onto pixels.
#pragma once

#include <array>
#include <functional>

// Geometry of the four children in window units.
struct PaneGeometry {
    float inputWidth = 0, inputHeight = 0;
    float outputLeft = 0, outputWidth = 0, outputHeight = 0;
    float bar1Left = 0, bar1Top = 0, bar1Height = 0;
    float bar2Left = 0, bar2Top = 0;
};

// A rule's result is stored through this; a false return is a refused value (the rule is
// skipped and the next one runs). By default sizes below zero are refused.
using GeometryStore = std::function<bool(float PaneGeometry::*field, double value)>;

// The nine rules, in order, each on its own.
void applyResizeRules(double interiorWidth, double interiorHeight, PaneGeometry& g,
                      const GeometryStore& store = {});

// The unit mapping. A horizontal unit is 4 pixels, so the three-unit gap between the panes
// holds the 12-pixel size bars; a vertical unit is one pixel, so the panes fill the height less
// a 10-pixel margin and the bars stand 10 and 37 pixels from the top. The rules see the
// interior two units narrower than it is: the output pane is 12 units wider than the gap
// before it, and this keeps its right edge (and scroll bar) inside the window.
struct UnitMapping {
    static constexpr double kPixelsPerUnitX = 4.0;
    static constexpr double kPixelsPerUnitY = 1.0;
    static constexpr double kRightMarginUnits = 2.0;
    static double interiorWidthUnits(int pixels) { return pixels / kPixelsPerUnitX - kRightMarginUnits; }
    static double interiorHeightUnits(int pixels) { return pixels / kPixelsPerUnitY; }
    static int xPixels(double units) { return static_cast<int>(units * kPixelsPerUnitX + 0.5); }
    static int yPixels(double units) { return static_cast<int>(units * kPixelsPerUnitY + 0.5); }
};
