// SPDX-License-Identifier: MIT
// The cost of each key's procedure against the headless runtime, and of a key on a very long
// entry, which must grow with the entry's length and no faster.
#include "errors.h"
#include "events.h"
#include "headless_runtime.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

using addcalc::frmCalculator;
using addcalc::form::keyProcedure;
using addcalc::form::Procedure;
using addcalc::runtime::HeadlessRuntime;
using addcalc::runtime::RuntimeError;

namespace {

// Each iteration types the entry first, so every key sees the same text; the "typing only" row,
// which presses no key, is that share of the figures.
void key(benchmark::State &state, std::string_view caption, const std::string &entry)
{
    const Procedure procedure = keyProcedure(caption);
    HeadlessRuntime window;
    frmCalculator form(window);
    form.Form_Load();
    for (auto _ : state) {
        window.entry = entry;
        if (procedure)
            (form.*procedure)();
        benchmark::DoNotOptimize(window.entry.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(key, typing only, "", "12345678");
BENCHMARK_CAPTURE(key, digit 7, "7", "12345678");
BENCHMARK_CAPTURE(key, 0 on a number, "0", "12345678");
BENCHMARK_CAPTURE(key, 0 on zero, "0", "0");
BENCHMARK_CAPTURE(key, plus, "+", "12345678");
BENCHMARK_CAPTURE(key, CC, "CC", "12345678");
BENCHMARK_CAPTURE(key, CE, "CE", "12345678");

std::string digits(std::size_t length)
{
    std::string text(length, '0');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>('1' + i % 9);
    return text;
}

// What the entry holds: a whole number too large for a double (the key reports an overflow), a
// fraction the key can use, or letters (a type mismatch).
std::string longEntry(char kind, std::size_t length)
{
    switch (kind) {
    case 'd':
        return digits(length);
    case 'f':
        return "0." + digits(length - 2);
    default:
        return std::string(length, 'x');
    }
}

void longEntryKey(benchmark::State &state, std::string_view caption, char kind)
{
    const Procedure procedure = keyProcedure(caption);
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::string entry = longEntry(kind, length);
    HeadlessRuntime window;
    frmCalculator form(window);
    form.Form_Load();
    for (auto _ : state) {
        window.entry = entry;
        try {
            (form.*procedure)();
        } catch (const RuntimeError &) {
        }
        benchmark::DoNotOptimize(window.entry.data());
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

#define LONG_ENTRY(name, caption, kind)                                                            \
    BENCHMARK_CAPTURE(longEntryKey, name, caption, kind)                                           \
        ->RangeMultiplier(10)                                                                      \
        ->Range(10'000, 1'000'000)                                                                 \
        ->Unit(benchmark::kMicrosecond)                                                            \
        ->Complexity(benchmark::oN)

LONG_ENTRY(digits then 7, "7", 'd');
LONG_ENTRY(digits then plus, "+", 'd');
LONG_ENTRY(fraction then 7, "7", 'f');
LONG_ENTRY(fraction then plus, "+", 'f');
LONG_ENTRY(letters then 7, "7", 'x');
LONG_ENTRY(letters then plus, "+", 'x');

} // namespace

BENCHMARK_MAIN();
