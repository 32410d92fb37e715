// SPDX-License-Identifier: MIT
#include "errors.h"

namespace addcalc::runtime {

namespace {

const char *words(ConversionError::Reason reason)
{
    return reason == ConversionError::Reason::Overflow ? "Overflow" : "Type mismatch";
}

const char *words(ArithmeticError::Fault fault)
{
    switch (fault) {
    case ArithmeticError::Fault::InvalidOperation:
        return "Invalid operation";
    case ArithmeticError::Fault::DivisionByZero:
        return "Division by zero";
    case ArithmeticError::Fault::Overflow:
        break;
    }
    return "Overflow";
}

} // namespace

ConversionError::ConversionError(Reason reason) : RuntimeError(words(reason)), kind(reason)
{
}

ArithmeticError::ArithmeticError(Fault fault) : RuntimeError(words(fault)), kind(fault)
{
}

} // namespace addcalc::runtime
