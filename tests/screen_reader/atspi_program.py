# SPDX-License-Identifier: MIT
# What each screen-reader script needs first: the running calculator found on the accessibility
# bus, its accessible objects walked, its window given the keyboard, a wait that takes in the
# events a script listens for, and a failure said in one line.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(words):
    print(f"FAIL: {words}", file=sys.stderr)
    sys.exit(1)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for application in desktop:
            if application is not None and application.name == "addition-calculator":
                return application
        time.sleep(0.1)
    fail("the program is not on the accessibility bus")


def descendants(accessible):
    for child in accessible:
        yield child
        yield from descendants(child)


# Events come in through GLib's main loop, which runs here only while waiting.
def wait(seconds, until=lambda: False):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)


# The window takes the keyboard, as when a user switches to it, so the focus it moves is heard.
def focus_window():
    search = ["xdotool", "search", "--onlyvisible", "--name", "^Addition Calculator$"]
    frame = subprocess.run(search, check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", frame], check=True)
