// SPDX-License-Identifier: MIT
#pragma once

#include "fuzz_check.h"

#include <locale.h>
#include <stdlib.h>
#include <string>

namespace addcalc::fuzz {

// The C library's own reading of a decimal text, which rounds correctly, pinned to the "C" locale
// so the reference never depends on the process's. ascii must be a number from end to end, with
// a full stop for the separator; it returns ±HUGE_VAL beyond the range of a double.
inline double referenceReading(const std::string &ascii)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    char *end = nullptr;
    const double value = strtod_l(ascii.c_str(), &end, cLocale);
    require(end == ascii.c_str() + ascii.size(), "the reference reads the whole text", ascii);
    return value;
}

} // namespace addcalc::fuzz
