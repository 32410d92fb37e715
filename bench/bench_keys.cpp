// SPDX-License-Identifier: MIT
// The cost of each key's procedure against the headless runtime, and of a key on a very long
// entry, which must grow with the entry's length and no faster.
#include "errors.h"
#include "frmCalculator.h"
#include "headless_runtime.h"

#include <benchmark/benchmark.h>

#include <string>

using addcalc::frmCalculator;
using addcalc::runtime::HeadlessRuntime;
using addcalc::runtime::RuntimeError;

namespace {

using Procedure = void (frmCalculator::*)();

// Each iteration types the entry first, so every key sees the same text; the "typing only" row
// is that share of the figures.
void key(benchmark::State &state, Procedure procedure, const std::string &entry)
{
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

BENCHMARK_CAPTURE(key, typing only, nullptr, "12345678");
BENCHMARK_CAPTURE(key, digit 7, &frmCalculator::cmd7_Click, "12345678");
BENCHMARK_CAPTURE(key, 0 on a number, &frmCalculator::cmd0_Click, "12345678");
BENCHMARK_CAPTURE(key, 0 on zero, &frmCalculator::cmd0_Click, "0");
BENCHMARK_CAPTURE(key, plus, &frmCalculator::cmdAdd_Click, "12345678");
BENCHMARK_CAPTURE(key, CC, &frmCalculator::cmdCC_Click, "12345678");
BENCHMARK_CAPTURE(key, CE, &frmCalculator::cmdCE_Click, "12345678");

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

void longEntryKey(benchmark::State &state, Procedure procedure, char kind)
{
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

#define LONG_ENTRY(name, procedure, kind)                                                          \
    BENCHMARK_CAPTURE(longEntryKey, name, procedure, kind)                                         \
        ->RangeMultiplier(10)                                                                      \
        ->Range(10'000, 1'000'000)                                                                 \
        ->Unit(benchmark::kMicrosecond)                                                            \
        ->Complexity(benchmark::oN)

LONG_ENTRY(digits then 7, &frmCalculator::cmd7_Click, 'd');
LONG_ENTRY(digits then plus, &frmCalculator::cmdAdd_Click, 'd');
LONG_ENTRY(fraction then 7, &frmCalculator::cmd7_Click, 'f');
LONG_ENTRY(fraction then plus, &frmCalculator::cmdAdd_Click, 'f');
LONG_ENTRY(letters then 7, &frmCalculator::cmd7_Click, 'x');
LONG_ENTRY(letters then plus, &frmCalculator::cmdAdd_Click, 'x');

} // namespace

BENCHMARK_MAIN();
