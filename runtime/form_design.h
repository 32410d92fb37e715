// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace addcalc::runtime {

// A window's design as plain data, in twips (1/1440 inch), the way a form file describes it.
// The runtime builds the window from it once; nothing restyles a control afterwards, and only a
// text too wide for its control moves it (layout.h).

// Twips are a length on the screen: at 96 dots per inch, 100 %, 15 of them make a pixel. Where a
// control stands in pixels is layout.h's.
constexpr int twipsToPixels(int twips, int dotsPerInch = 96)
{
    return (twips * dotsPerInch + 720) / 1440; // to the nearest pixel
}

enum class ControlKind { Button, TextBox, Label };

struct FontDesign
{
    std::string_view family;
    double pointSize;
    int weight; // 400 regular, 700 bold
};

struct ControlDesign
{
    std::string_view name;
    ControlKind kind;
    std::string_view caption;
    int left;
    int top;
    int width;
    int height;
    std::optional<FontDesign> font; // empty: the window's default font
    int tabIndex;
    std::string_view accessibleName = {}; // empty: screen readers use the caption
};

// The window's one text box is the entry and its one label shows the total.
struct FormDesign
{
    std::string_view name;
    std::string_view caption;
    int clientWidth;
    int clientHeight;
    FontDesign font;
    std::span<const ControlDesign> controls;
};

} // namespace addcalc::runtime
