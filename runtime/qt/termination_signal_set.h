// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>

namespace addcalc::runtime {

// The signals that ask the program to end: SIGTERM from a session that ends, SIGINT from a
// terminal's Ctrl+C. The launcher holds them blocked across its exec and the program catches them,
// so both must name the same ones; the launcher needs only the C library, hence a header of its
// own.
inline constexpr int terminationSignals[] = {SIGTERM, SIGINT};

inline sigset_t terminationSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : terminationSignals)
        sigaddset(&set, signal);
    return set;
}

} // namespace addcalc::runtime
