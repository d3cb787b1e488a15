/*
 * Computes the document window's pane and size-bar positions and sizes in window units from its
 * interior size, as a fixed sequence of rules that each store one field through a GeometryStore.
 */
#include "DocumentLayout.h"

#include <cmath>

namespace {

// True for the five width and height fields; the default store refuses negative values only for
// these, so positions may go below zero.
bool isSize(float PaneGeometry::*field) {
    return field == &PaneGeometry::inputWidth || field == &PaneGeometry::inputHeight ||
           field == &PaneGeometry::outputWidth || field == &PaneGeometry::outputHeight ||
           field == &PaneGeometry::bar1Height;
}

}  // namespace

void applyResizeRules(double width, double height, PaneGeometry& g, const GeometryStore& store) {
    // Later rules read g after earlier stores, so a refused value leaves the old field in place
    // for them; width 202 gives inputWidth floor(101 - 5) = 96, outputWidth 105 and outputLeft 99.
    const GeometryStore set = store ? store : [&g](float PaneGeometry::*field, double value) {
        if (isSize(field) && value < 0) return false;
        g.*field = static_cast<float>(value);
        return true;
    };
    set(&PaneGeometry::inputHeight, height - 10);
    set(&PaneGeometry::inputWidth, std::floor(width / 2 - 5));
    set(&PaneGeometry::outputHeight, height - 10);
    set(&PaneGeometry::outputWidth, g.inputWidth + 9.0);
    set(&PaneGeometry::outputLeft, g.inputWidth + 3.0);
    set(&PaneGeometry::bar1Top, 10);
    set(&PaneGeometry::bar1Left, g.inputWidth);
    set(&PaneGeometry::bar2Top, double(g.bar1Top) + g.bar1Height + 3);
    set(&PaneGeometry::bar2Left, g.inputWidth);
}
