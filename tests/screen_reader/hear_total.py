# SPDX-License-Identifier: MIT
# What a screen reader hears over AT-SPI when keys are pressed from the keyboard and the focus stays
# on them: after a digit key and "CC", a notification named as the number they wrote into the
# entry shows; after "+" and after "CE", one named as the new total, and only that. That is what
# Orca speaks from an object without the focus ("notification Total: 12").
import subprocess

import pyatspi

from atspi_program import descendants, fail, find_application, focus_window, wait

window = find_application()[0]
keys = {c.name: c for c in descendants(window) if c.getRoleName() == "push button"}

shown = []


def heard(event):
    if event.detail1 == 1:
        shown.append((event.source.getRoleName(), event.source.name))


pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
# The program hears of the new listener over the bus, and sends such events from then on.
wait(1)

focus_window()


# Moves the focus to a key as a screen reader user can, and presses it with the space bar.
def press_from_keyboard(caption):
    keys[caption].queryComponent().grabFocus()
    wait(5, lambda: keys[caption].getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "space"], check=True)


def expect_heard(caption, words):
    shown.clear()
    press_from_keyboard(caption)
    wait(5, lambda: shown)
    wait(0.3)
    if shown != [("notification", words)]:
        fail(f"after \"{caption}\" a screen reader heard {shown}, not a notification \"{words}\"")
    if not keys[caption].getState().contains(pyatspi.STATE_FOCUSED):
        fail(f"\"{caption}\" lost the focus")


expect_heard("1", "1")
expect_heard("2", "12")
expect_heard("+", "Total: 12")
expect_heard("CC", "0")
expect_heard("CE", "Total: 0")

# A total that stays as it was is no news.
shown.clear()
press_from_keyboard("CE")
wait(1)
if shown:
    fail(f"\"CE\" on a total of 0 was heard as {shown}")

print("PASS: the number keyed and the new total are heard with the focus on the key pressed")
