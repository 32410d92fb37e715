// SPDX-License-Identifier: MIT
// The calculator's window as data: its sixteen controls, with their places in twips.
#include "design.h"

#include "translatable.h"

#include <array>

namespace addcalc::form {

namespace {

using runtime::ControlDesign;
using runtime::ControlKind;
using runtime::FontDesign;

// The three fonts share one face; digitFont and plusFont differ only in their third field, 700
// against 400, so the digit keys and the "+" key are the same size but not drawn alike.
constexpr FontDesign windowFont{"MS Sans Serif", 8.25, 400};
constexpr FontDesign digitFont{"MS Sans Serif", 13.5, 700};
constexpr FontDesign plusFont{"MS Sans Serif", 13.5, 400};

// Only the key rows use this alias; the text box and the label occur once each in the table and
// name their kind in full.
constexpr auto button = ControlKind::Button;

// In the order the window creates its controls; places and sizes in twips.
// clang-format off
constexpr std::array controls{
    //           name          kind                  caption  left   top  width height font       tab
    ControlDesign{"cmdCE",      button,               "CE",    1920, 1440,  615,  300, {},         15},
    ControlDesign{"cmdAdd",     button,               "+",     1320, 3225, 1215,  495, plusFont,   10},
    ControlDesign{"cmd0",       button,               "0",      720, 3225,  615,  495, digitFont,   0},
    ControlDesign{"cmd9",       button,               "9",     1920, 1740,  615,  495, digitFont,   9},
    ControlDesign{"cmd8",       button,               "8",     1320, 1740,  615,  495, digitFont,   8},
    ControlDesign{"cmd7",       button,               "7",      720, 1740,  615,  495, digitFont,   7},
    ControlDesign{"cmd6",       button,               "6",     1920, 2235,  615,  495, digitFont,   6},
    ControlDesign{"cmd5",       button,               "5",     1320, 2235,  615,  495, digitFont,   5},
    ControlDesign{"cmd4",       button,               "4",      720, 2235,  615,  495, digitFont,   4},
    ControlDesign{"cmd3",       button,               "3",     1920, 2730,  615,  495, digitFont,   3},
    ControlDesign{"cmd2",       button,               "2",     1320, 2730,  615,  495, digitFont,   2},
    ControlDesign{"cmd1",       button,               "1",      720, 2730,  615,  495, digitFont,   1},
    ControlDesign{"cmdCC",      button,               "CC",    1320, 1440,  615,  300, {},         14},
    ControlDesign{"cmdOff",     button,               "Off",    720, 1440,  615,  300, {},         13},
    ControlDesign{"txtNumbers", ControlKind::TextBox, "",       720,  225, 1815,  345, {},         11,
                  runtime::translatable("addcalc", "Entry")},
    ControlDesign{"lblTotal",   ControlKind::Label,   "",      1200,  720, 1350,  300, {},         12},
};
// clang-format on

constexpr runtime::FormDesign design{
    .name = "frmCalculator",
    .caption = "Addition Calculator",
    .clientWidth = 3255,
    .clientHeight = 4005,
    .font = windowFont,
    .controls = controls,
};

} // namespace

// Callers reach the controls through this design: the project's startup form, keyProcedure's
// search for a key by caption, and window-places.
const runtime::FormDesign &calculatorDesign()
{
    // design and the controls array it refers to are constexpr objects with static storage, so the
    // reference outlives every call. Its client area of 3255 by 4005 twips is 217 by 267 pixels at
    // 96 dots per inch, 15 twips to a pixel.
    return design;
}

} // namespace addcalc::form
