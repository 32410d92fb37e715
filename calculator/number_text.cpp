// SPDX-License-Identifier: MIT
// Number text: the entry read with the user's separator, and numbers written to fifteen digits.
#include "number_text.h"

#include "errors.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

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

// The digits with at most one separator among them.
void readDigits(std::string_view &rest, std::string_view separator, std::string &ascii)
{
    bool seenDigit = false;
    bool inFraction = false;
    while (!rest.empty()) {
        const char c = rest.front();
        if (isDigit(c)) {
            seenDigit = true;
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
}

// An optional "e" or "E", a sign and at least one digit.
void readExponent(std::string_view &rest, std::string &ascii)
{
    if (rest.empty() || (rest.front() != 'e' && rest.front() != 'E'))
        return;
    ascii += 'e';
    rest.remove_prefix(1);
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        ascii += rest.front();
        rest.remove_prefix(1);
    }
    bool seenDigit = false;
    for (; !rest.empty() && isDigit(rest.front()); rest.remove_prefix(1)) {
        seenDigit = true;
        ascii += rest.front();
    }
    if (!seenDigit)
        typeMismatch();
}

// A text that follows the grammar, rewritten the way fast_float reads it: a full stop for the
// separator and no plus sign.
std::string scan(std::string_view text, std::string_view separator)
{
    std::string_view rest = trimBlanks(text);
    std::string ascii;
    ascii.reserve(rest.size());
    readSign(rest, ascii);
    readDigits(rest, separator, ascii);
    readExponent(rest, ascii);
    if (!rest.empty())
        typeMismatch();
    return ascii;
}

// A double's digits rounded to fifteen, and the power of ten of the first one.
struct Rounded
{
    std::string digits;
    int exponent = 0;
};

// Splits fmt's scientific form "d.ddde+XX" into its digits and exponent.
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

// magnitude in scientific form to the given number of significant digits, correctly rounded,
// with an exact tie to an even last digit.
Rounded scientific(double magnitude, int digits)
{
    // Room for the exact value: its digits, a sign, the point and an exponent such as "e-324".
    char buffer[exactDigits + 33];
    const char *end = fmt::format_to_n(buffer, sizeof buffer, "{:.{}e}", magnitude, digits - 1).out;
    return splitScientific(buffer, end);
}

Rounded roundToSignificant(double magnitude)
{
    // fmt breaks an exact tie towards an even last digit; a person expects a half to round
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
    const std::string ascii = scan(text, separator);
    double value = 0;
    const char *end = ascii.data() + ascii.size();
    // Correctly rounded, on every target alike: a value too large for a double reads as infinity,
    // and one too small as a zero of its sign, silently, like any other rounding.
    [[maybe_unused]] const auto read = fast_float::from_chars(ascii.data(), end, value);
    assert(read.ec == std::errc() && read.ptr == end);
    if (std::isinf(value))
        throw ConversionError(ConversionError::Reason::Overflow);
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
