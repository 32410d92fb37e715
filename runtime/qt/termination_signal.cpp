// SPDX-License-Identifier: MIT
// SIGTERM and SIGINT closing the window from the event loop, as its close button does.
#include "termination_signal.h"

#include "termination_signal_set.h"

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace addcalc::runtime {

namespace {

// A signal handler may do almost nothing, so it only writes a byte into this pipe; the event
// loop reads it and closes the window.
int signalPipe[2] = {-1, -1};

void noteSignal(int)
{
    // The signal may interrupt Qt between a failing call and its look at errno.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a request to close; the byte that does not fit can go.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void catchTerminationSignals()
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // without the pipe the default action stays: the signal ends the program

    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : terminationSignals)
        sigaction(signal, &action, nullptr);

    // Until this point, while the dynamic loader maps Qt's libraries, a signal can only be held
    // off by a parent that blocked it across exec. Unblocking hands such a signal to the handler
    // now, so it closes the program like any other instead of waiting forever.
    const sigset_t termination = terminationSignalSet();
    sigprocmask(SIG_UNBLOCK, &termination, nullptr);
}

void closeOnTerminationSignal(QWidget &window)
{
    if (signalPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) { }
        window.close();
    });
}

} // namespace addcalc::runtime
