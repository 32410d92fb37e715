// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

// Where the window's controls stand in pixels and the order Tab walks them in, for every window the
// design is built into and for the tests and scripts that find them there. Nothing here measures
// text: each window measures with its own fonts and hands the width in.
namespace addcalc::runtime {

// In pixels from the top left corner of the window's client area.
struct Place
{
    int left;
    int top;
    int width;
    int height;

    constexpr int right() const { return left + width; } // the first column past the control
    bool operator==(const Place &) const = default;
};

// Where the design puts a control at the window's DPI: fonts grow with the DPI, and the places
// must grow with them or text outgrows its control.
constexpr Place placeOf(const ControlDesign &control, int dpiX, int dpiY)
{
    return {twipsToPixels(control.left, dpiX), twipsToPixels(control.top, dpiY),
            twipsToPixels(control.width, dpiX), twipsToPixels(control.height, dpiY)};
}

constexpr Place clientPlaceOf(const FormDesign &design, int dpiX, int dpiY)
{
    return {0, 0, twipsToPixels(design.clientWidth, dpiX),
            twipsToPixels(design.clientHeight, dpiY)};
}

// A label shows a text and takes no keys, so Tab passes it by.
constexpr bool takesFocus(const ControlDesign &control)
{
    return control.kind != ControlKind::Label;
}

// The controls by tab index, a label among them where its index puts it: the order Tab walks those
// that take the focus, and the order a window that keeps its controls in tab order has them in for
// a screen reader. Two that share an index keep the design's order.
inline std::vector<const ControlDesign *> inTabOrder(const FormDesign &design)
{
    std::vector<const ControlDesign *> controls;
    for (const ControlDesign &control : design.controls)
        controls.push_back(&control);
    std::stable_sort(
        controls.begin(), controls.end(),
        [](const ControlDesign *a, const ControlDesign *b) { return a->tabIndex < b->tabIndex; });
    return controls;
}

// The controls Tab walks, in its order: the first holds the focus as the window opens, and Tab goes
// round from the last to the first.
inline std::vector<const ControlDesign *> tabStops(const FormDesign &design)
{
    std::vector<const ControlDesign *> stops = inTabOrder(design);
    std::erase_if(stops, [](const ControlDesign *control) { return !takesFocus(*control); });
    return stops;
}

// Where a control stands once it shows a text that needs `neededWidth` pixels, frame included.
// A number shown in part reads as another number (cut on the left, -1.5E+308 becomes 5E+308),
// and so does one shown smaller or wrapped, so the control widens instead: to the left first,
// into the window's margin, keeping the right edge its right-aligned text hangs from; then, at the
// window's left edge, to the right. A text that fits leaves the control where the design put it.
constexpr Place placeForText(const Place &designed, int neededWidth)
{
    if (neededWidth <= designed.width)
        return designed;
    const int left = std::max(0, designed.right() - neededWidth);
    return {left, designed.top, neededWidth, designed.height};
}

// The client area's width around controls that may have widened: the design's, unless a control
// now reaches past it.
constexpr int clientWidthAround(int designedWidth, std::initializer_list<Place> controls)
{
    int width = designedWidth;
    for (const Place &control : controls)
        width = std::max(width, control.right());
    return width;
}

} // namespace addcalc::runtime
