# SPDX-License-Identifier: MIT
# Sourced by the start-up scripts: a scratch folder in $work, and an Xvfb display of their own in
# DISPLAY (a free number that the server picks), both gone when the script ends. -noreset keeps
# the server from resetting between one program's exit and the next one's connection.
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 -dpi 96 \
    3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 2; }
export DISPLAY=":$(cat "$work/display")"
# Qt wants a private runtime folder and warns on every start without one.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
