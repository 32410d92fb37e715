# SPDX-License-Identifier: MIT
# What a screen reader finds of the running calculator over AT-SPI, and what it can do there: the
# keys by their captions, the entry by its accessible name, its text and caret, an edit of the
# entry through the editable-text interface, and the keys' press action.
import time

from atspi_program import descendants, fail, find_application


def wait_until(condition, what):
    for _ in range(50):
        if condition():
            return
        time.sleep(0.1)
    fail(what)


application = find_application()
window = application[0]
if (window.getRoleName(), window.name) != ("frame", "Addition Calculator"):
    fail(f"the window is a {window.getRoleName()} named {window.name!r}")

controls = list(descendants(window))
keys = {c.name: c for c in controls if c.getRoleName() == "push button"}
expected_keys = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "CC", "CE", "Off"}
if set(keys) != expected_keys:
    fail(f"the keys read {sorted(keys)}")
entries = [c for c in controls if c.getRoleName() == "text"]
labels = [c for c in controls if c.getRoleName() == "label"]
if len(entries) != 1 or entries[0].name != "Entry":
    fail(f"the entry reads {[e.name for e in entries]}")
if len(labels) != 1 or labels[0].name != "Total: 0":
    fail(f"the total reads {[label.name for label in labels]}")
entry, total = entries[0], labels[0]


def entry_text():
    text = entry.queryText()
    return text.getText(0, text.characterCount)


def press(caption):
    action = keys[caption].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{caption!r} offers the actions {names}")
    action.doAction(names.index("Press"))


if entry_text() != "0" or entry.queryText().caretOffset != 1:
    fail(f"the entry starts as {entry_text()!r}, caret at {entry.queryText().caretOffset}")

entry.queryEditableText().insertText(0, "12", 2)
wait_until(lambda: entry_text() == "120", f"an insert left the entry {entry_text()!r}")

press("+")
wait_until(lambda: total.name == "Total: 120", f"after \"+\" the total reads {total.name!r}")
wait_until(lambda: entry_text() == "0", f"after \"+\" the entry reads {entry_text()!r}")

press("4")
press("5")
wait_until(lambda: entry_text() == "45", f"after 4, 5 the entry reads {entry_text()!r}")
press("CC")
wait_until(lambda: entry_text() == "0", f"after \"CC\" the entry reads {entry_text()!r}")
if total.name != "Total: 120":
    fail(f"\"CC\" changed the total to {total.name!r}")

print("PASS: keys, entry and total read and used over AT-SPI")
