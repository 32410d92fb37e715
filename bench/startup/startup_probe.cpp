// SPDX-License-Identifier: MIT
// Starts one program on the X display in DISPLAY and reports, on one line, how long it took from
// exec to its top-level window being mapped and then painted, and its resident memory once it has
// sat idle for a while.
//
// The probe creates no window of its own. It watches the root window for the program's top-level
// window to be created, puts a damage monitor on it at once (the program draws only after the map,
// so nothing can be missed), and counts the window painted when the damage since the map covers
// all of it and its pixels show the widgets: the first full repaint after the window is exposed.
//
// Usage: startup_probe IDLE_MILLISECONDS PROGRAM [ARGUMENTS...]
// Output: map_ms=... paint_ms=... cpu_ms=... rss_kb=... pss_kb=...
// (cpu_ms: the program's CPU time up to the paint)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto giveUpAfter = std::chrono::seconds(30);

// A window can vanish between its CreateNotify and our request to watch it; that is no fault.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

struct WatchedWindow
{
    Damage damage;
    int width;
    int height;
    bool mapped = false;
    long damagedArea = 0;
};

double millisecondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Reads one "Name:   value kB" field from a /proc file; -1 if it is not there.
long procField(const std::string &path, const std::string &name)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with(name + ":"))
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
    return -1;
}

// CPU time of all the process's threads so far, from the scheduler's nanosecond accounts: a figure
// that other load on the machine moves much less than the time on the clock.
double cpuMilliseconds(pid_t process)
{
    long long nanoseconds = 0;
    for (const auto &task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

// A window that has been painted shows a button: more than the one or two colours of an empty
// window or of the root window's pattern behind it.
bool looksPainted(Display *display, Window window, int width, int height)
{
    XImage *image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    std::set<unsigned long> colours;
    for (int y = 0; y < height && colours.size() < 3; y += 2) {
        for (int x = 0; x < width && colours.size() < 3; x += 2)
            colours.insert(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return colours.size() >= 3;
}

pid_t launch(char **argv)
{
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return child;
}

void stop(pid_t child)
{
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: startup_probe IDLE_MILLISECONDS PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const auto idle = std::chrono::milliseconds(std::atol(argv[1]));

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("startup_probe: cannot open the display\n", stderr);
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("startup_probe: the display has no DAMAGE extension\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = launch(&argv[2]);

    std::map<Window, WatchedWindow> windows;
    std::optional<Clock::time_point> mappedAt;
    std::optional<Clock::time_point> paintedAt;
    double cpuToPaint = 0;
    Window shown = None;
    while (!paintedAt) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fputs("startup_probe: the program ended before its window was painted\n", stderr);
            return 1;
        }
        if (Clock::now() - start > giveUpAfter) {
            std::fputs("startup_probe: no window was mapped and painted in time\n", stderr);
            stop(child);
            return 1;
        }
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            const XCreateWindowEvent &created = event.xcreatewindow;
            windows[created.window]
                = {XDamageCreate(display, created.window, XDamageReportRawRectangles),
                   created.width, created.height};
        } else if (event.type == ConfigureNotify && windows.contains(event.xconfigure.window)) {
            windows[event.xconfigure.window].width = event.xconfigure.width;
            windows[event.xconfigure.window].height = event.xconfigure.height;
        } else if (event.type == MapNotify && windows.contains(event.xmap.window) && !mappedAt) {
            mappedAt = Clock::now();
            shown = event.xmap.window;
            windows[shown].mapped = true;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            auto watched = windows.find(damage.drawable);
            if (watched == windows.end() || !watched->second.mapped)
                continue;
            WatchedWindow &window = watched->second;
            window.damagedArea += long(damage.area.width) * damage.area.height;
            if (window.damagedArea < long(window.width) * window.height)
                continue;
            // Qt sometimes puts out a blank buffer before the widgets have drawn into it; the
            // window counts as painted only once its content shows.
            const Clock::time_point damagedAt = Clock::now();
            if (looksPainted(display, shown, window.width, window.height)) {
                paintedAt = damagedAt;
                cpuToPaint = cpuMilliseconds(child);
            }
        }
    }

    std::this_thread::sleep_until(*paintedAt + idle);
    const std::string proc = "/proc/" + std::to_string(child);
    const long rss = procField(proc + "/status", "VmRSS");
    const long pss = procField(proc + "/smaps_rollup", "Pss");
    stop(child);
    XCloseDisplay(display);

    std::printf("map_ms=%.2f paint_ms=%.2f cpu_ms=%.2f rss_kb=%ld pss_kb=%ld\n",
                millisecondsSince(start, *mappedAt), millisecondsSince(start, *paintedAt),
                cpuToPaint, rss, pss);
    return 0;
}
