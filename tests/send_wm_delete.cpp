// SPDX-License-Identifier: MIT
// Asks a top-level window to close the way a window manager does when the user clicks the close
// button of its frame: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. Destroying the
// window instead (as `xdotool windowclose` does) would bypass the program's own close handling.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A window manager only sends the message to a window that lists the protocol; otherwise it
// kills the client, so a window without it cannot be closed from its frame cleanly.
bool takesDeleteWindow(Display *display, Window window, Atom deleteWindow)
{
    Atom *protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0)
        return false;
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || protocols[i] == deleteWindow;
    XFree(protocols);
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    char *end = nullptr;
    const Window window = std::strtoul(argv[1], &end, 0);
    if (*argv[1] == '\0' || *end != '\0') {
        std::fprintf(stderr, "send_wm_delete: not a window id: %s\n", argv[1]);
        return 2;
    }

    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "send_wm_delete: cannot open display\n");
        return 1;
    }
    const Atom wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!takesDeleteWindow(display, window, wmDeleteWindow)) {
        std::fprintf(stderr, "send_wm_delete: window %#lx does not take WM_DELETE_WINDOW\n",
                     window);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}
