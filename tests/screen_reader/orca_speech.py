# SPDX-License-Identifier: MIT
# What Orca says, read from its log (its SPEECH OUTPUT lines) as keys are pressed: each step waits
# until Orca has said what is expected, then a little longer for anything it says after, which
# must not be among what it should leave unsaid.
import os
import re
import subprocess
import sys
import time

# The words, then the voice they are said in, as a Python dict.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?(?:\{.*\})?\s*$")


def fail(words):
    print(f"FAIL: {words}", file=sys.stderr)
    sys.exit(1)


class OrcaSpeech:
    def __init__(self):
        self.log = open(os.environ["ORCA_LOG"])
        self.heard = []

    def listen(self):
        for line in self.log:
            said = SPOKEN.search(line)
            if said:
                self.heard.append(said.group(1).strip())

    def wait_for(self, expected, seconds=15):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.listen()
            if all(words in self.heard for words in expected):
                return True
            time.sleep(0.05)
        return False

    # Presses keys (xdotool's names) and checks that Orca says each of `expected`, and none of
    # `unsaid`, before it falls silent.
    def after(self, keys, expected, unsaid=(), what=None):
        self.listen()
        self.heard.clear()
        # Paced as a quick typist, so that Orca, which each key waits on, keeps up.
        subprocess.run(["xdotool", "key", "--delay", "150"] + keys.split(), check=True)
        what = what or f"after {keys}"
        if not self.wait_for(expected):
            fail(f"{what}, Orca said {self.heard}, not all of {list(expected)}")
        time.sleep(0.7)
        self.listen()
        wrong = [words for words in self.heard if words in unsaid]
        if wrong:
            fail(f"{what}, Orca also said {wrong} (all it said: {self.heard})")
        print(f"{what}: {self.heard}")
