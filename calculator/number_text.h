// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace addcalc {

// Reads an optional sign, decimal digits with at most one separator, and an optional exponent,
// with blanks allowed around it and nothing else. Throws runtime::ConversionError: a type
// mismatch for anything else, an overflow for a value beyond the range of a double.
double textToNumber(std::string_view text, std::string_view separator);

// Fifteen significant digits, rounded to nearest with halves away from zero, trailing zeros
// dropped. Positional from 1E-04 up to below 1E+15, exponent form outside that. value must be
// finite, as every number the calculator holds is.
std::string numberToText(double value, std::string_view separator);

std::string integerToText(int value);

} // namespace addcalc
