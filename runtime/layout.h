// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"

#include <algorithm>
#include <initializer_list>

// Where the window's controls stand in pixels, for every window the design is built into and for
// the tests and scripts that find them there. Nothing here measures text: each window measures
// with its own fonts and hands the width in.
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
