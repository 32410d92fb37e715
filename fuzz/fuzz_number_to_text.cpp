// SPDX-License-Identifier: MIT
// Number to text on arbitrary doubles: the text has the shape the calculator writes, holds the
// value rounded to fifteen significant digits with halves away from zero, and reads back as that
// rounded value.
#include "errors.h"
#include "fuzz_check.h"
#include "number_text.h"
#include "reference_reading.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

using addcalc::fuzz::bitsOf;
using addcalc::fuzz::referenceReading;
using addcalc::fuzz::require;
using addcalc::runtime::ConversionError;

namespace {

constexpr std::size_t significantDigits = 15;

// Significant digits without trailing zeros, and the power of ten of the first: 0.0125 is
// {"125", -2}.
struct Decimal
{
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool operator==(const Decimal &) const = default;
};

void dropTrailingZeros(std::string &digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

// The C library prints a double's exact decimal value when asked for enough digits (no double
// has more than 767); rounding that by hand gives the halves-away rounding the calculator shows.
Decimal roundedReference(double value)
{
    char exact[900];
    std::snprintf(exact, sizeof exact, "%.800e", std::fabs(value));
    Decimal rounded;
    rounded.negative = value < 0;
    std::string all;
    const char *p = exact;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            all += *p;
    rounded.exponent = std::atoi(p + 1);
    rounded.digits = all.substr(0, significantDigits);
    if (all[significantDigits] >= '5') {
        std::size_t i = significantDigits;
        while (i > 0 && rounded.digits[i - 1] == '9')
            rounded.digits[--i] = '0';
        if (i == 0) {
            rounded.digits.insert(rounded.digits.begin(), '1');
            rounded.digits.pop_back();
            ++rounded.exponent;
        } else {
            ++rounded.digits[i - 1];
        }
    }
    dropTrailingZeros(rounded.digits);
    return rounded;
}

// The two shapes number to text may write; nothing else matches: no plus sign before the number,
// no "-0", no leading or trailing zeros, at least two exponent digits.
struct Shapes
{
    std::regex positional;
    std::regex exponential;

    explicit Shapes(std::string_view separator)
    {
        const std::string point = separator == "." ? "\\." : std::string(separator);
        const std::string fraction = "(?:" + point + "([0-9]*[1-9]))?";
        positional = std::regex("(-?)(0|[1-9][0-9]*)" + fraction);
        exponential = std::regex("(-?)([1-9])" + fraction + "E([+-](?:[0-9]{2}|[1-9][0-9]{2}))");
    }
};

bool parseWritten(const std::string &text, const Shapes &shapes, Decimal &written)
{
    std::smatch parts;
    if (std::regex_match(text, parts, shapes.exponential)) {
        written.negative = parts[1].length() > 0;
        written.digits = parts[2].str() + parts[3].str();
        written.exponent = std::stoi(parts[4].str());
        return true;
    }
    if (std::regex_match(text, parts, shapes.positional)) {
        written.negative = parts[1].length() > 0;
        const std::string whole = parts[2].str();
        std::string digits = whole + parts[3].str();
        const std::size_t firstSignificant = digits.find_first_not_of('0');
        if (firstSignificant == std::string::npos)
            return false;
        written.exponent = whole == "0" ? -static_cast<int>(firstSignificant)
                                        : static_cast<int>(whole.size()) - 1;
        digits.erase(0, firstSignificant);
        dropTrailingZeros(digits);
        written.digits = digits;
        return true;
    }
    return false;
}

void checkWriting(double value, std::string_view separator, const Shapes &shapes,
                  std::string_view input)
{
    const std::string text = addcalc::numberToText(value, separator);
    // The longest form: a sign, fifteen digits, the separator and a three-digit exponent.
    const std::size_t longest
        = std::string_view("-1.23456789012345E-308").size() - 1 + separator.size();
    require(text.size() <= longest, "no text is longer than the longest form", input, separator);
    if (value == 0) {
        require(text == "0", "zero, of either sign, is written 0", input, separator);
        return;
    }

    const Decimal expected = roundedReference(value);
    Decimal written;
    require(parseWritten(text, shapes, written), "the text has one of the two shapes", input,
            separator);
    require(written == expected, "the text is the value rounded to fifteen digits", input,
            separator);
    const bool exponentForm = text.find('E') != std::string::npos;
    require(exponentForm == (expected.exponent >= 15 || expected.exponent < -4),
            "exponent form from 1E+15 up and below 1E-04, positional between", input, separator);

    const double rounded = referenceReading((expected.negative ? "-0." : "0.") + expected.digits
                                            + "e" + std::to_string(expected.exponent + 1));
    try {
        const double readBack = addcalc::textToNumber(text, separator);
        require(bitsOf(readBack) == bitsOf(rounded), "the text reads back as the rounded value",
                input, separator);
    } catch (const ConversionError &error) {
        // Only the largest doubles round up past the range and cannot be read back.
        require(std::isinf(rounded) && error.reason == ConversionError::Reason::Overflow,
                "the text reads back", input, separator);
    }
}

} // namespace

// Eight bytes are the double; a ninth, if present, picks the separator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;
    static constexpr std::string_view separators[] = {".", ",", "\u066b"};
    static const Shapes shapes[]
        = {Shapes(separators[0]), Shapes(separators[1]), Shapes(separators[2])};
    const std::size_t choice = size > sizeof value ? data[sizeof value] % 3 : 0;
    checkWriting(value, separators[choice], shapes[choice],
                 std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
