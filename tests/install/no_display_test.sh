#!/usr/bin/env bash
# Without a display the game says so in one line and exits 1, as its manual
# page says, instead of aborting. Usage: no_display_test.sh PROGRAM
set -u
program=$1
for platform in xcb ""; do
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" "$program" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$errors" | grep -c .)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [[ "$errors" != *"cannot open a window"* ]]; then
        echo "FAILED (platform '$platform'): exit $status, $lines lines:"
        printf '%s\n' "$errors"
        exit 1
    fi
done
echo "PASSED: $errors"
