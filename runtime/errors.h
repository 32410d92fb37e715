// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace addcalc::runtime {

// Everything a procedure raises for the runtime to report. what() holds the error's name as the
// user sees it, and explanation() one plain sentence beside it: what was wrong, and that nothing
// changed, for nothing of the key that raised it has been written by the time it is thrown.
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(const char *words, const char *explanation);
    const char *explanation() const { return explanationWords; }

private:
    const char *explanationWords;
};

// The entry text could not be read as a number. A text that is not a number at all is a type
// mismatch; a well-formed number whose value lies beyond the range of a double is an overflow.
class ConversionError : public RuntimeError
{
public:
    enum class Reason { TypeMismatch, Overflow };

    explicit ConversionError(Reason reason);
    const Reason reason;
};

// One key's arithmetic made an infinity or a NaN of numbers that were not. The keys only add and
// multiply by 10, and their operands are finite, so overflow is the fault a user meets; an
// invalid operation needs an infinite operand, which only a caller of the check itself can give.
class ArithmeticError : public RuntimeError
{
public:
    enum class Fault { InvalidOperation, Overflow };

    explicit ArithmeticError(Fault fault);
    const Fault fault;
};

} // namespace addcalc::runtime
