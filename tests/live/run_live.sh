#!/usr/bin/env bash
# Runs a command as on a real desktop: a private X server (Xvfb) with a window
# manager (openbox), a private home, and Qt's X11 platform.
#
# Usage: run_live.sh [--no-wm] [--screen WxH] [--log FILE] COMMAND...
# With --log, the command writes its steps to FILE; if the command fails, the
# last steps are printed, so that a crash or a sanitizer report names the step
# that caused it.
# Exits 77 (skipped) only where the machine lacks Xvfb or openbox; a server or
# window manager that fails to start is a failure.
set -uo pipefail

# --no-wm: a bare X server, as some kiosks and remote sessions give.
log=
window_manager=openbox
screen=${LIVE_SCREEN:-1280x1024x24}
while [ $# -gt 0 ]; do
    case $1 in
    --log) log=$2; shift 2 ;;
    --no-wm) window_manager=; shift ;;
    --screen) screen=$2x24; shift 2 ;;
    *) break ;;
    esac
done
for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
server=
manager=
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp >"$work/xvfb.log" 2>&1 3>"$work/display" &
server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "FAILED: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
# The server answers before anything is started on it (several tests start
# servers side by side, and a client that comes too early is turned away).
for _ in $(seq 100); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
done
if ! xprop -root >/dev/null 2>&1; then
    echo "FAILED: Xvfb on $DISPLAY does not answer"
    cat "$work/xvfb.log"
    exit 1
fi

mkdir -p "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
if [ -n "$window_manager" ]; then
    # Started again if it gives up at once, as it may on a busy machine.
    for _ in 1 2 3; do
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        manager=$!
        for _ in $(seq 100); do
            wm_running && break
            kill -0 "$manager" 2>/dev/null || break
            sleep 0.1
        done
        wm_running && break
    done
    if ! wm_running; then
        echo "FAILED: the window manager (openbox) did not start"
        cat "$work/openbox.log"
        exit 1
    fi
fi

export QT_QPA_PLATFORM=xcb
# In a sanitizer build, leaks of the system's libraries are not the game's.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$@"
status=$?
if [ "$status" -ne 0 ] && [ -n "$log" ] && [ -f "$log" ]; then
    echo "FAILED with exit code $status; the last steps taken:"
    tail -n 40 "$log"
    echo "The whole log: $log"
fi
exit "$status"
