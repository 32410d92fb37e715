// SPDX-License-Identifier: MIT
// Where the window's controls stand, from the design, for scripts that click the real window: the
// toolkit's controls are not windows of their own that X could be asked about.
//   window-places              every control, one a line: name, left, top, width and height in
//                              pixels at 96 dots per inch; the window itself first, at 0 0
//   window-places NAME [SCALE] the middle of that control as "x y", at SCALE times 100 % (1)
#include "design.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

using addcalc::runtime::ControlDesign;
using addcalc::runtime::twipsToPixels;

namespace {

void printPlace(std::string_view name, int left, int top, int width, int height)
{
    std::printf("%.*s %d %d %d %d\n", static_cast<int>(name.size()), name.data(),
                twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                twipsToPixels(height));
}

} // namespace

int main(int argc, char **argv)
{
    const addcalc::runtime::FormDesign &design = addcalc::window::calculatorDesign();
    if (argc == 1) {
        printPlace(design.name, 0, 0, design.clientWidth, design.clientHeight);
        for (const ControlDesign &control : design.controls)
            printPlace(control.name, control.left, control.top, control.width, control.height);
        return EXIT_SUCCESS;
    }

    const std::string_view name = argv[1];
    const int scale = argc > 2 ? std::atoi(argv[2]) : 1;
    for (const ControlDesign &control : design.controls) {
        if (control.name != name)
            continue;
        // Halved last, so that at 200 % it is the middle of the control twice the size.
        std::printf("%d %d\n",
                    (2 * twipsToPixels(control.left) + twipsToPixels(control.width)) * scale / 2,
                    (2 * twipsToPixels(control.top) + twipsToPixels(control.height)) * scale / 2);
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "window-places: no control named %s\n", argv[1]);
    return EXIT_FAILURE;
}
