# SPDX-License-Identifier: MIT
# What each screen-reader script needs first: the running calculator found on the accessibility
# bus, its accessible objects walked, and a failure said in one line.
import sys
import time

import pyatspi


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
