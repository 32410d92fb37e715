// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace addcalc::runtime {

// Everything a procedure raises for the runtime to report. what() holds the words the user sees,
// and nothing of the key that raised it has been written by the time it is thrown.
class RuntimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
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

// One key's arithmetic raised a floating-point fault. With finite operands only overflow can
// happen in practice; the other two are here because the check tests for them all the same.
class ArithmeticError : public RuntimeError
{
public:
    enum class Fault { InvalidOperation, DivisionByZero, Overflow };

    explicit ArithmeticError(Fault fault);
    const Fault fault;
};

} // namespace addcalc::runtime
