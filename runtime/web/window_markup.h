// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"

#include <string>
#include <string_view>

namespace addcalc::runtime {

// The window as the page's HTML and style sheet, written at build time, so that the browser paints
// it as soon as the page arrives, before the program has loaded; WebWindow then takes these
// elements over by their ids. The window takes no click until the page's first script has run, and
// the entry no typing until the window is shown.
std::string windowMarkup(const FormDesign &design, std::string_view entryText,
                         std::string_view totalCaption);

// The page's first script (page_start.js) runs before the program has loaded, so it reads what it
// needs of the window from its own element's data attributes, which these are: the window's id, and
// the key that adds the entry into the total, which takes a discarded tab's total back in.
std::string startAttributes(const FormDesign &design, std::string_view addingKey);

// The window's size and font, and each control's place (layout.h, at 96 dots per inch: the
// browser scales CSS pixels for the screen) and font, as style sheet rules by id.
std::string windowStyle(const FormDesign &design);

} // namespace addcalc::runtime
