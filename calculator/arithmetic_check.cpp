// SPDX-License-Identifier: MIT
#include "arithmetic_check.h"

#include "errors.h"

#include <cfenv>

namespace addcalc {

using runtime::ArithmeticError;

namespace {

void throwOnFault()
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised & FE_INVALID)
        throw ArithmeticError(ArithmeticError::Fault::InvalidOperation);
    if (raised & FE_DIVBYZERO)
        throw ArithmeticError(ArithmeticError::Fault::DivisionByZero);
    if (raised & FE_OVERFLOW)
        throw ArithmeticError(ArithmeticError::Fault::Overflow);
}

} // namespace

// The compiler knows nothing of the flags, and would be free to compute before they are cleared
// or after they are tested. Operands loaded from, and the result stored to, volatiles pin the
// arithmetic between the two calls.

double checkedShiftIn(double value, int digit)
{
    volatile double operand = value;
    volatile double addend = digit;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double result = operand * 10.0 + addend;
    throwOnFault();
    return result;
}

double checkedSum(double a, double b)
{
    volatile double left = a;
    volatile double right = b;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double result = left + right;
    throwOnFault();
    return result;
}

} // namespace addcalc
