// SPDX-License-Identifier: MIT
// Text to number on arbitrary bytes, read with each separator a user's settings may give: it
// accepts exactly the texts of the number grammar, reads each as the C library does, and refuses
// everything else with a conversion error.
#include "errors.h"
#include "fuzz_check.h"
#include "number_text.h"
#include "reference_reading.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using addcalc::textToNumber;
using addcalc::fuzz::bitsOf;
using addcalc::fuzz::referenceReading;
using addcalc::fuzz::require;
using addcalc::runtime::ConversionError;

namespace {

// The grammar as a state table, built apart from the reader it checks: blanks, an optional sign,
// digits with at most one separator and at least one digit, an optional exponent, blanks.
enum State { Lead, Signed, Whole, BareSeparator, Fraction, Mark, MarkSign, Power, Trail, Reject };
enum Class { Blank, Sign, Digit, Separator, ExponentMark, Other, ClassCount };

// clang-format off
constexpr std::array<std::array<State, ClassCount>, Reject> transitions = {{
    //                   Blank   Sign      Digit     Separator      ExponentMark  Other
    /* Lead */          {Lead,   Signed,   Whole,    BareSeparator, Reject,       Reject},
    /* Signed */        {Reject, Reject,   Whole,    BareSeparator, Reject,       Reject},
    /* Whole */         {Trail,  Reject,   Whole,    Fraction,      Mark,         Reject},
    /* BareSeparator */ {Reject, Reject,   Fraction, Reject,        Reject,       Reject},
    /* Fraction */      {Trail,  Reject,   Fraction, Reject,        Mark,         Reject},
    /* Mark */          {Reject, MarkSign, Power,    Reject,        Reject,       Reject},
    /* MarkSign */      {Reject, Reject,   Power,    Reject,        Reject,       Reject},
    /* Power */         {Trail,  Reject,   Power,    Reject,        Reject,       Reject},
    /* Trail */         {Trail,  Reject,   Reject,   Reject,        Reject,       Reject},
}};
// clang-format on

constexpr bool accepting(State state)
{
    return state == Whole || state == Fraction || state == Power || state == Trail;
}

Class classify(std::string_view rest, std::string_view separator)
{
    if (rest.starts_with(separator))
        return Separator;
    switch (rest.front()) {
    case ' ':
    case '\t':
        return Blank;
    case '+':
    case '-':
        return Sign;
    case 'e':
    case 'E':
        return ExponentMark;
    default:
        return rest.front() >= '0' && rest.front() <= '9' ? Digit : Other;
    }
}

// The number in the form the C library reads (blanks gone, a full stop for the separator), or
// nothing when the text is not a number.
std::optional<std::string> grammarMatch(std::string_view text, std::string_view separator)
{
    std::string ascii;
    State state = Lead;
    while (!text.empty()) {
        const Class kind = classify(text, separator);
        state = transitions[state][kind];
        if (state == Reject)
            return std::nullopt;
        if (kind == Separator) {
            ascii += '.';
            text.remove_prefix(separator.size());
        } else {
            if (kind != Blank)
                ascii += text.front();
            text.remove_prefix(1);
        }
    }
    if (!accepting(state))
        return std::nullopt;
    return ascii;
}

void checkReading(std::string_view text, std::string_view separator)
{
    const std::optional<std::string> number = grammarMatch(text, separator);
    double value = 0;
    try {
        value = textToNumber(text, separator);
    } catch (const ConversionError &error) {
        if (error.reason == ConversionError::Reason::TypeMismatch) {
            require(!number, "a number is not refused as a type mismatch", text, separator);
        } else {
            require(number && std::isinf(referenceReading(*number)),
                    "only a number beyond the range of a double is an overflow", text, separator);
        }
        return;
    } catch (...) {
        require(false, "nothing but the conversion error escapes", text, separator);
    }
    require(number.has_value(), "only a text of the number grammar is read", text, separator);
    const double expected = referenceReading(*number);
    require(!std::isinf(expected), "a number beyond the range of a double is an overflow", text,
            separator);
    // Bit for bit, so a zero keeps its sign like the C library's.
    require(bitsOf(value) == bitsOf(expected), "the value is the correctly rounded reading", text,
            separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (const std::string_view separator : {".", ",", "\u066b"})
        checkReading(text, separator);
    return 0;
}
