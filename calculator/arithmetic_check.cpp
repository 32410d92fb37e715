// SPDX-License-Identifier: MIT
// One key's arithmetic, its faults read from its operands and its result.
#include "arithmetic_check.h"

#include "errors.h"

#include <cmath>
#include <initializer_list>

namespace addcalc {

using runtime::ArithmeticError;

namespace {

// Additions and multiplications raise the invalid-operation flag exactly when they make a NaN of
// operands that are not, and the overflow flag exactly when they make an infinity of finite
// operands; division by zero cannot come of them. So the faults are read from the operands and
// the result, with the same outcome on a target that has no flags, such as WebAssembly, as on one
// that has them.
void throwOnFault(std::initializer_list<double> operands, double result)
{
    bool anyNaN = false;
    bool allFinite = true;
    for (const double operand : operands) {
        anyNaN = anyNaN || std::isnan(operand);
        allFinite = allFinite && std::isfinite(operand);
    }
    if (std::isnan(result) && !anyNaN)
        throw ArithmeticError(ArithmeticError::Fault::InvalidOperation);
    if (std::isinf(result) && allFinite)
        throw ArithmeticError(ArithmeticError::Fault::Overflow);
}

} // namespace

double checkedShiftIn(double value, int digit)
{
    const double result = value * 10.0 + digit;
    throwOnFault({value}, result);
    return result;
}

double checkedSum(double a, double b)
{
    const double result = a + b;
    throwOnFault({a, b}, result);
    return result;
}

} // namespace addcalc
