#!/usr/bin/env bash
# The Class Results window as a teacher opens it: the real program with
# --class-results on a fixture file, on the X server and window manager that
# run_live.sh gives. The window must appear with its title, keep running, and
# end the program when the window manager closes it (Alt+F4).
# Usage: run_live.sh live_window.sh COSMOLARK FIXTURE [SHOT.png]
set -u
program=$1 fixture=$2 shot=${3:-}
if ! command -v xdotool >/dev/null; then
    echo "SKIPPED: xdotool is not installed (scripts/setup.sh installs it)"
    exit 77
fi
"$program" --class-results "$fixture" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Class Results$' | head -n1)
if [ -z "$window" ]; then
    echo "FAILED: no Class Results window appeared"
    kill "$pid" 2>/dev/null
    exit 1
fi
sleep 1
kill -0 "$pid" 2>/dev/null || { echo "FAILED: the program ended with its window open"; exit 1; }
if [ -n "$shot" ] && command -v import >/dev/null; then import -window root "$shot"; fi
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key alt+F4
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAILED: closing the window did not end the program"
    kill "$pid"
    exit 1
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { echo "FAILED: the program exited with $status"; exit 1; }
echo "the Class Results window opened and closed"
