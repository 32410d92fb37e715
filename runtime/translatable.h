// SPDX-License-Identifier: MIT
#pragma once

namespace addcalc::runtime {

// Words the user reads, kept in English where they are written. The toolkit layer translates them
// where it shows them, under the one context "addcalc"; lupdate collects them by this name (see
// translations/CMakeLists.txt).
constexpr const char *translatable(const char *, const char *english)
{
    return english;
}

} // namespace addcalc::runtime
