# SPDX-License-Identifier: MIT
# What a screen reader hears when the window puts a fresh entry in the place of one that has held a
# long text, as it does at the next text the program writes: the entry it knew is gone from the
# window, a new one named as before has come, and the focus the old one had is on the new one.
import pyatspi

from atspi_program import descendants, fail, find_application, focus_window, wait

window = find_application()[0]
controls = list(descendants(window))
old = next(c for c in controls if c.getRoleName() == "text")
clear = next(c for c in controls if c.getRoleName() == "push button" and c.name == "CC")

changes = []
focused = []


def heard_change(event):
    changes.append((event.type, event.any_data))


def heard_focus(event):
    if event.detail1 == 1:
        focused.append(event.source)


pyatspi.Registry.registerEventListener(heard_change, "object:children-changed")
pyatspi.Registry.registerEventListener(heard_focus, "object:state-changed:focused")
# The program hears of the new listeners over the bus, and sends such events from then on.
wait(1)
focus_window()
old.queryComponent().grabFocus()
wait(5, lambda: old.getState().contains(pyatspi.STATE_FOCUSED))

length = 20_000
old.queryEditableText().insertText(0, "7" * length, length)
wait(10, lambda: old.queryText().characterCount == length + 1)
if old.queryText().characterCount != length + 1:
    fail(f"a long insert left the entry {old.queryText().characterCount} characters long")

changes.clear()
focused.clear()
# As a screen reader presses a key: the focus stays in the entry.
clear.queryAction().doAction(0)
wait(5, lambda: any(kind.endswith(":add") for kind, _ in changes) and focused)
wait(0.3)

removed = [child.path for kind, child in changes if kind.endswith(":remove")]
added = [child for kind, child in changes if kind.endswith(":add")]
if removed != [old.path]:
    fail(f"after \"CC\" the window said it lost {removed}, not the entry {old.path}")
if len(added) != 1 or added[0].getRoleName() != "text" or added[0].name != "Entry":
    fail(f"after \"CC\" the window said it gained {[(c.getRoleName(), c.name) for c in added]}")
new = added[0]
entries = [c for c in descendants(window) if c.getRoleName() == "text"]
if [c.path for c in entries] != [new.path]:
    fail(f"the window holds the entries {[c.path for c in entries]}, not {new.path} alone")
text = new.queryText()
if text.getText(0, text.characterCount) != "0":
    fail(f"the new entry reads {text.getText(0, text.characterCount)!r}")
if [c.path for c in focused] != [new.path] or not new.getState().contains(pyatspi.STATE_FOCUSED):
    fail(f"the focus went to {[(c.getRoleName(), c.name) for c in focused]}, not the new entry")

print("PASS: a renewed entry is heard leaving and coming, and keeps the focus")
