// SPDX-License-Identifier: MIT
// What a user starts on Linux. The program's own handler for the termination signals can
// only be set once the dynamic loader has mapped and bound Qt's libraries, tens of milliseconds
// after exec, and until then any of them would end it by the default action. This launcher
// needs only the C library, so it runs within a millisecond or two of exec; it holds them
// blocked across its exec of the program, which keeps one that comes meanwhile pending until its
// handler is set and unblocks them.
#include "termination_signal_set.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

void holdTerminationSignals()
{
    const sigset_t termination = addcalc::runtime::terminationSignalSet();
    sigprocmask(SIG_BLOCK, &termination, nullptr);
}

// The program beside this launcher's own file, wherever that was started from: found through
// /proc/self/exe, never the environment or PATH, so nothing but the install decides what runs.
// False, with errno set, when it cannot be named.
bool findProgram(char (&path)[PATH_MAX])
{
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length < 0)
        return false;
    path[length] = '\0';
    // The kernel names the file by its absolute path, so there is always a slash.
    char *const fileName = std::strrchr(path, '/') + 1;
    if (std::size_t(length) == sizeof path - 1
        || sizeof PROGRAM_FILE_NAME > std::size_t(path + sizeof path - fileName)) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(fileName, PROGRAM_FILE_NAME, sizeof PROGRAM_FILE_NAME);
    return true;
}

} // namespace

int main(int, char **argv)
{
    holdTerminationSignals();
    char program[PATH_MAX];
    if (!findProgram(program)) {
        std::fprintf(stderr, COMMAND_NAME ": cannot find its own file: %s\n", std::strerror(errno));
        return EXIT_FAILURE;
    }
    ::execv(program, argv);
    std::fprintf(stderr, COMMAND_NAME ": cannot start %s: %s\n", program, std::strerror(errno));
    return EXIT_FAILURE;
}
