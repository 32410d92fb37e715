// SPDX-License-Identifier: MIT
// One million key presses through the headless runtime, with typed entries and failing keys
// mixed in, must run in the memory the first thousand took: nothing a key does may accumulate.
#include "errors.h"
#include "events.h"
#include "headless_runtime.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

using addcalc::frmCalculator;
using addcalc::form::keyProcedure;
using addcalc::form::Procedure;
using addcalc::runtime::HeadlessRuntime;
using addcalc::runtime::RuntimeError;

namespace {

struct Memory
{
    long peakKiB = 0;
    long residentKiB = 0;
};

Memory memoryNow()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return {usage.ru_maxrss, resident * (sysconf(_SC_PAGESIZE) / 1024)};
}

void report(long presses, Memory memory)
{
    std::printf("after %7ld key presses: peak RSS %5ld KiB, resident %5ld KiB\n", presses,
                memory.peakKiB, memory.residentKiB);
}

// Every key but "Off", which would end the session.
constexpr std::string_view captions[]
    = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "CC", "CE"};

// Now and then the user types: numbers near the edge of the range, so keys overflow, and texts
// that are not numbers.
const std::string typed[]
    = {"1.7e308", "-1.7e308", "999999999999999", "2.5", "abc", "", "1e400", "0.0", "4.9e-324"};

} // namespace

int main()
{
    constexpr long warmUp = 1'000;
    constexpr long total = 1'000'000;

    Procedure keys[std::size(captions)];
    for (std::size_t i = 0; i < std::size(captions); ++i)
        keys[i] = keyProcedure(captions[i]);

    HeadlessRuntime window;
    frmCalculator form(window);
    form.Form_Load();

    // Measuring and printing allocate on first use; do that before the presses are counted.
    report(0, memoryNow());

    std::uint64_t random = 88172645463325252u;
    long failures = 0;
    Memory afterWarmUp;
    for (long press = 1; press <= total; ++press) {
        random ^= random << 13;
        random ^= random >> 7;
        random ^= random << 17;
        if (random % 37 == 0)
            window.entry = typed[(random >> 8) % std::size(typed)];
        try {
            (form.*keys[(random >> 16) % std::size(keys)])();
        } catch (const RuntimeError &) {
            ++failures;
        }
        if (press == warmUp)
            afterWarmUp = memoryNow();
    }
    const Memory afterAll = memoryNow();

    report(warmUp, afterWarmUp);
    report(total, afterAll);
    std::printf("%ld of the presses failed with a calculator error\n", failures);
    const long growth = afterAll.peakKiB - afterWarmUp.peakKiB;
    std::printf("peak RSS grew by %ld KiB after the first %ld presses\n", growth, warmUp);
    return growth > 0 ? 1 : 0;
}
