// SPDX-License-Identifier: MIT
#include "number_text.h"

#include "errors.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <system_error>

namespace addcalc {

using runtime::ConversionError;

namespace {

constexpr int significantDigits = 15;

// The most significant decimal digits a double's exact value can have (the largest denormal has
// them); a double written out to this many digits is exact.
constexpr int exactDigits = 767;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void typeMismatch()
{
    throw ConversionError(ConversionError::Reason::TypeMismatch);
}

// A text that follows the grammar, rewritten the way from_chars reads it (a full stop for the
// separator, no plus sign), and the power of ten of its leading digit, which is all it takes to
// tell an overflow from an underflow when from_chars reports the value out of range.
struct Scanned
{
    std::string ascii;
    long long order = 0;
};

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Each step below reads its part from the front of rest and appends it to ascii.

void readSign(std::string_view &rest, std::string &ascii)
{
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        if (rest.front() == '-')
            ascii += '-';
        rest.remove_prefix(1);
    }
}

// The digits with at most one separator among them; returns the power of ten of the first digit
// that is not a zero.
long long readDigits(std::string_view &rest, std::string_view separator, std::string &ascii)
{
    long long integerDigits = 0; // after leading zeros
    long long leadingFractionZeros = 0;
    bool seenNonZero = false;
    bool seenDigit = false;
    bool inFraction = false;
    while (!rest.empty()) {
        const char c = rest.front();
        if (isDigit(c)) {
            seenDigit = true;
            if (!inFraction && (seenNonZero || c != '0'))
                ++integerDigits;
            if (inFraction && !seenNonZero && c == '0')
                ++leadingFractionZeros;
            seenNonZero = seenNonZero || c != '0';
            ascii += c;
            rest.remove_prefix(1);
        } else if (!inFraction && !separator.empty() && rest.starts_with(separator)) {
            inFraction = true;
            ascii += '.';
            rest.remove_prefix(separator.size());
        } else {
            break;
        }
    }
    if (!seenDigit)
        typeMismatch();
    return integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1;
}

// An optional "e" or "E", a sign and at least one digit; returns the exponent, 0 if there is none.
long long readExponent(std::string_view &rest, std::string &ascii)
{
    if (rest.empty() || (rest.front() != 'e' && rest.front() != 'E'))
        return 0;
    ascii += 'e';
    rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        ascii += rest.front();
        rest.remove_prefix(1);
    }
    long long exponent = 0;
    bool seenDigit = false;
    for (; !rest.empty() && isDigit(rest.front()); rest.remove_prefix(1)) {
        seenDigit = true;
        ascii += rest.front();
        // Saturate: only the sign of the order matters once it is this far out of range.
        if (exponent < 1'000'000'000)
            exponent = exponent * 10 + (rest.front() - '0');
    }
    if (!seenDigit)
        typeMismatch();
    return negative ? -exponent : exponent;
}

Scanned scan(std::string_view text, std::string_view separator)
{
    std::string_view rest = trimBlanks(text);
    Scanned number;
    number.ascii.reserve(rest.size());
    readSign(rest, number.ascii);
    const long long digitsOrder = readDigits(rest, separator, number.ascii);
    const long long exponent = readExponent(rest, number.ascii);
    if (!rest.empty())
        typeMismatch();
    number.order = digitsOrder + exponent;
    return number;
}

// A double's digits rounded to fifteen, and the power of ten of the first one.
struct Rounded
{
    std::string digits;
    int exponent = 0;
};

// Splits to_chars's scientific form "d.ddde+XX" into its digits and exponent.
Rounded splitScientific(const char *begin, const char *end)
{
    Rounded r;
    const char *e = begin;
    while (*e != 'e')
        ++e;
    for (const char *p = begin; p != e; ++p)
        if (isDigit(*p))
            r.digits += *p;
    const char *exponentBegin = e + 1;
    if (*exponentBegin == '+')
        ++exponentBegin;
    std::from_chars(exponentBegin, end, r.exponent);
    return r;
}

// magnitude in scientific form to the given number of significant digits, rounded to nearest
// with ties to even, as to_chars does.
Rounded scientific(double magnitude, int digits)
{
    // Room for the exact value: its digits, a sign, the point and an exponent such as "e-324".
    char buffer[exactDigits + 33];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    return splitScientific(buffer, end);
}

Rounded roundToSignificant(double magnitude)
{
    // to_chars breaks an exact tie towards an even last digit; a person expects a half to round
    // up. A tie is a sixteenth digit 5 with nothing after it in the exact value.
    Rounded wide = scientific(magnitude, significantDigits + 1);
    if (wide.digits.back() != '5'
        || scientific(magnitude, exactDigits).digits.find_first_not_of('0', significantDigits + 1)
            != std::string::npos)
        return scientific(magnitude, significantDigits);

    wide.digits.pop_back();
    int i = significantDigits - 1;
    for (; i >= 0 && wide.digits[i] == '9'; --i)
        wide.digits[i] = '0';
    if (i >= 0) {
        ++wide.digits[i];
    } else {
        wide.digits.insert(wide.digits.begin(), '1');
        wide.digits.pop_back();
        ++wide.exponent;
    }
    return wide;
}

void appendExponent(std::string &text, int exponent)
{
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2)
        text += '0';
    text += digits;
}

} // namespace

double textToNumber(std::string_view text, std::string_view separator)
{
    const Scanned number = scan(text, separator);
    double value = 0;
    const char *begin = number.ascii.data();
    const auto [end, error]
        = std::from_chars(begin, begin + number.ascii.size(), value, std::chars_format::general);
    assert(end == begin + number.ascii.size());
    if (error == std::errc::result_out_of_range) {
        if (number.order > 0)
            throw ConversionError(ConversionError::Reason::Overflow);
        // Too small to hold: it rounds to zero, silently, like any other rounding.
        return number.ascii.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc())
        typeMismatch();
    return value;
}

std::string numberToText(double value, std::string_view separator)
{
    assert(std::isfinite(value));
    if (value == 0)
        return "0";

    Rounded r = roundToSignificant(std::fabs(value));
    r.digits.erase(r.digits.find_last_not_of('0') + 1);
    const int count = static_cast<int>(r.digits.size());

    std::string text = value < 0 ? "-" : "";
    if (r.exponent >= significantDigits || r.exponent < -4) {
        text += r.digits.front();
        if (count > 1) {
            text += separator;
            text.append(r.digits, 1);
        }
        appendExponent(text, r.exponent);
    } else if (r.exponent >= 0) {
        const int integerDigits = r.exponent + 1;
        text.append(r.digits, 0, integerDigits);
        if (count < integerDigits)
            text.append(integerDigits - count, '0');
        if (count > integerDigits) {
            text += separator;
            text.append(r.digits, integerDigits);
        }
    } else {
        text += '0';
        text += separator;
        text.append(-r.exponent - 1, '0');
        text += r.digits;
    }
    return text;
}

std::string integerToText(int value)
{
    return std::to_string(value);
}

} // namespace addcalc
