#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A real screen reader on the real window: Debian's Orca, in a private X server with a window
# manager and its own session bus, and a driver in tests/screen_reader/ that presses keys with
# xdotool and reads what Orca says from Orca's log (its SPEECH OUTPUT lines). Nothing here may
# reach a user's own session: home, settings and runtime folders are made for the run. There is no
# sound card: speech-dispatcher's only voice is a command that appends each text to a file, and
# ALSA's default device takes whatever else is played and drops it.
# Usage: orca_test.sh DRIVER [ARGUMENT...]
set -euo pipefail

# An X server that lets a client in while the last one leaves (-noreset), and a session bus.
if [[ ${1:-} != --in-session ]]; then
    exec timeout 240 xvfb-run -a -s -noreset dbus-run-session -- bash "$0" --in-session "$@"
fi
shift

driver=$1
shift
readers=$(cd "$(dirname "$0")/screen_reader" && pwd)

home=$(mktemp -d)
pids=()
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$home"
}
trap stop EXIT

export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
export XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
export LC_ALL=C.UTF-8 LANGUAGE=
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR" "$home/orca"
chmod 700 "$XDG_RUNTIME_DIR"
echo 'pcm.!default { type null }' >"$home/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<END
AddModule "said" "sd_generic" "said.conf"
DefaultModule said
END
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/said.conf" <<END
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $home/said.txt"
AddVoice "en" "MALE1" "en"
END

# What GNOME sets for a screen reader, and toolkits read to turn their accessibility on.
gsettings set org.gnome.desktop.interface toolkit-accessibility true
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
openbox --sm-disable 2>/dev/null &
pids+=($!)

export ORCA_LOG=$home/orca.log
/usr/bin/python3 "$readers/run_orca.py" "$ORCA_LOG" -u "$home/orca" >"$home/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 150); do
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$ORCA_LOG" 2>/dev/null && break
    sleep 0.2
done
if ! grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$ORCA_LOG" 2>/dev/null; then
    echo "FAIL: Orca did not start" >&2
    cat "$home/orca.out" >&2
    exit 1
fi

PYTHONPATH=$readers /usr/bin/python3 "$readers/$driver" "$@"
