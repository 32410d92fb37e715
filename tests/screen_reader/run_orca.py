# SPDX-License-Identifier: MIT
# Starts Debian's Orca as /usr/bin/orca does, with two changes for a test: its log is written line
# by line, so a test reads what Orca said as it says it, and it starts beside an Orca of the same
# user (another test's, in its own session) where /usr/bin/orca would refuse to. Its own arguments
# follow the log's path.
# Usage: run_orca.py LOG [ORCA ARGUMENT...]
import sys

from orca import debug

log_path = sys.argv[1]
sys.argv = ["orca"] + sys.argv[2:]
# What Orca speaks is logged at this level, with a little of what led to it.
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(log_path, "w", buffering=1)

launcher = {"__name__": "orca_launcher"}
with open("/usr/bin/orca") as script:
    exec(compile(script.read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
