// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace addcalc::runtime {

// Windows takes and gives texts as UTF-16; everything on this side of it is UTF-8.
std::wstring wideText(std::string_view text);
std::string utf8Text(std::wstring_view text);

} // namespace addcalc::runtime
