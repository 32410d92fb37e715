# SPDX-License-Identifier: MIT
# What Orca says as a user walks the calculator with Tab and presses its keys with the space bar:
# each key by its caption, each number a key writes into the entry, the new total, the error box
# and its sentence, and the window's title bar.
# Usage: orca_hears_program.py path/to/addition-calculator
import os
import subprocess
import sys

from orca_speech import OrcaSpeech

orca = OrcaSpeech()
program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
try:
    if not orca.wait_for(["Addition Calculator frame.", "0 push button."], seconds=30):
        print(f"FAIL: as the window opened, Orca said {orca.heard}", file=sys.stderr)
        sys.exit(1)

    tab_order = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "+", None, "Off", "CC", "CE", "0"]
    for key in tab_order:
        orca.after("Tab", [f"{key} push button." if key else "Entry text."])

    orca.after("Tab", ["1 push button."])
    orca.after("space", ["notification 1."], what='after "1"')
    orca.after("Tab", ["2 push button."])
    orca.after("space", ["notification 12."], what='after "2"')
    orca.after("Tab " * 8, ["+ push button."])
    # The total says enough: the entry's "0" goes unsaid.
    orca.after("space", ["notification Total: 12."], ["notification 0."], what='after "+"')
    orca.after("Tab Tab Tab", ["CC push button."])
    orca.after("space", ["notification 0."], ["notification Total: 12."], what='after "CC"')
    orca.after("Tab", ["CE push button."])
    orca.after("space", ["notification Total: 0."], ["notification 0."], what='after "CE"')

    orca.after("shift+Tab shift+Tab shift+Tab", ["Entry text."])
    # What the user types is echoed as typed, and not announced as a number.
    orca.after("a b c", ["a", "b", "c"], ["notification abc."], what="typing abc")
    orca.after("shift+Tab", ["+ push button."])
    orca.after("space", ["alert Addition Calculator.",
                         "Type mismatch The entry is not a number, so the total is unchanged.",
                         "OK push button."], what='after "+" on abc')
    orca.after("Return", ["+ push button."], what="closing the error box")

    # Orca+KP_Enter, with Insert as the Orca key of the desktop layout.
    orca.after("Insert+KP_Enter", ["Addition Calculator"], what="reading the title bar")
    print("PASS: Orca says each key, each number keyed, the total, the error and the title")
finally:
    program.terminate()
    program.wait()
