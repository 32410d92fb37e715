// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace addcalc::runtime {

// The number a caption such as "Total: 12" shows, without the words before it, as it stands there:
// the user's separator, no grouping. It is what Copy takes from the total. A number's text holds
// no blank, so it is the caption's last word.
constexpr std::string_view captionNumber(std::string_view caption)
{
    const size_t blank = caption.rfind(' ');
    return blank == std::string_view::npos ? caption : caption.substr(blank + 1);
}

} // namespace addcalc::runtime
