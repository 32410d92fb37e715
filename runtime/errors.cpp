// SPDX-License-Identifier: MIT
#include "errors.h"

#include "translatable.h"

namespace addcalc::runtime {

namespace {

const char *words(ConversionError::Reason reason)
{
    return reason == ConversionError::Reason::Overflow ? translatable("addcalc", "Overflow")
                                                       : translatable("addcalc", "Type mismatch");
}

const char *words(ArithmeticError::Fault fault)
{
    switch (fault) {
    case ArithmeticError::Fault::InvalidOperation:
        return translatable("addcalc", "Invalid operation");
    case ArithmeticError::Fault::DivisionByZero:
        return translatable("addcalc", "Division by zero");
    case ArithmeticError::Fault::Overflow:
        break;
    }
    return translatable("addcalc", "Overflow");
}

} // namespace

ConversionError::ConversionError(Reason reason) : RuntimeError(words(reason)), reason(reason)
{
}

ArithmeticError::ArithmeticError(Fault fault) : RuntimeError(words(fault)), fault(fault)
{
}

} // namespace addcalc::runtime
