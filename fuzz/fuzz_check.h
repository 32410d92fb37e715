// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace addcalc::fuzz {

// A double's bits, so that two values compare as the same bytes, zeros' signs included. By hand
// rather than std::bit_cast, which emscripten's libc++ lacks.
inline std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline void printQuoted(const char *label, std::string_view bytes)
{
    std::fprintf(stderr, "%s (%zu bytes): \"", label, bytes.size());
    for (const unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fputs("\"\n", stderr);
}

// A broken property aborts, which both libFuzzer and ctest report as a failure, with the input
// printed so the case can go straight into a test table.
inline void require(bool holds, const char *property, std::string_view input,
                    std::string_view separator = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    printQuoted("input", input);
    if (!separator.empty())
        printQuoted("separator", separator);
    std::abort();
}

} // namespace addcalc::fuzz
