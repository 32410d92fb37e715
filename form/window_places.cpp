// SPDX-License-Identifier: MIT
// Where the window's controls stand, from the design, for scripts that click the real window: the
// toolkit's controls are not windows of their own that X could be asked about.
//   window-places              every control, one a line: name, left, top, width and height in
//                              pixels at 96 dots per inch; the window itself first, at 0 0
//   window-places NAME [SCALE] the middle of that control as "x y", at SCALE times 100 % (1)
#include "design.h"
#include "layout.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

using addcalc::runtime::ControlDesign;
using addcalc::runtime::Place;
using addcalc::runtime::placeOf;

namespace {

void printPlace(std::string_view name, const Place &place)
{
    std::printf("%.*s %d %d %d %d\n", static_cast<int>(name.size()), name.data(), place.left,
                place.top, place.width, place.height);
}

} // namespace

int main(int argc, char **argv)
{
    const addcalc::runtime::FormDesign &design = addcalc::form::calculatorDesign();
    if (argc == 1) {
        printPlace(design.name, addcalc::runtime::clientPlaceOf(design, 96, 96));
        for (const ControlDesign &control : design.controls)
            printPlace(control.name, placeOf(control, 96, 96));
        return EXIT_SUCCESS;
    }

    const std::string_view name = argv[1];
    const int scale = argc > 2 ? std::atoi(argv[2]) : 1;
    for (const ControlDesign &control : design.controls) {
        if (control.name != name)
            continue;
        // Halved last, so that at 200 % it is the middle of the control twice the size.
        const Place place = placeOf(control, 96, 96);
        std::printf("%d %d\n", (2 * place.left + place.width) * scale / 2,
                    (2 * place.top + place.height) * scale / 2);
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "window-places: no control named %s\n", argv[1]);
    return EXIT_FAILURE;
}
