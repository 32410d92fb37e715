// SPDX-License-Identifier: MIT
// The errors a procedure raises, each with its words and the sentence that explains it.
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
    return fault == ArithmeticError::Fault::InvalidOperation
        ? translatable("addcalc", "Invalid operation")
        : translatable("addcalc", "Overflow");
}

// One sentence for every overflow: the number may be the entry as typed, the entry a digit key
// would make, or the sum.
const char *const tooLarge
    = translatable("addcalc", "The number is too large, so the total is unchanged.");
const char *const notANumber
    = translatable("addcalc", "The entry is not a number, so the total is unchanged.");

} // namespace

RuntimeError::RuntimeError(const char *words, const char *explanation) :
    std::runtime_error(words), explanationWords(explanation)
{
}

ConversionError::ConversionError(Reason reason) :
    RuntimeError(words(reason), reason == Reason::Overflow ? tooLarge : notANumber), reason(reason)
{
}

ArithmeticError::ArithmeticError(Fault fault) : RuntimeError(words(fault), tooLarge), fault(fault)
{
}

} // namespace addcalc::runtime
