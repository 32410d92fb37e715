// SPDX-License-Identifier: MIT
#pragma once

namespace addcalc {

// One key's arithmetic, checked as the floating-point flags would check it. Throws
// runtime::ArithmeticError on invalid operation or overflow; inexact results, underflow and
// denormals pass, since rounding is silent.

// value × 10 + digit: the product rounded to a double, then the sum rounded again.
double checkedShiftIn(double value, int digit);

double checkedSum(double a, double b);

} // namespace addcalc
