// SPDX-License-Identifier: MIT
// Writes the calculator's window for the page at build time, from its design and from what its
// Form_Load shows, so that the page paints the window as the program will show it:
//   page-window html   the window's elements, for index.html
//   page-window css    their places and fonts, for calculator.css
//   page-window start  what the page's first script needs of them, for its element in index.html
#include "calculator_project.h"
#include "headless_runtime.h"
#include "window_markup.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char **argv)
{
    using namespace addcalc::runtime;
    const Project &project = addcalc::form::calculatorProject();
    const std::string_view part = argc == 2 ? argv[1] : "";
    if (part == "css") {
        std::fputs(windowStyle(project.startupForm).c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (part == "start") {
        // The key that adds the entry into the total. A line, as every part is: emscripten's
        // stdout gives out only whole lines when the program returns.
        std::puts(startAttributes(project.startupForm, "cmdAdd").c_str());
        return EXIT_SUCCESS;
    }
    if (part == "html") {
        HeadlessRuntime forms;
        const auto form = project.createForm(forms);
        form->raise("Form", Event::Load);
        std::fputs(windowMarkup(project.startupForm, forms.entry, forms.caption).c_str(), stdout);
        return EXIT_SUCCESS;
    }
    std::fputs("usage: page-window html|css|start\n", stderr);
    return EXIT_FAILURE;
}
