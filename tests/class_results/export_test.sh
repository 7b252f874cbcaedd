#!/usr/bin/env bash
# The class results as a school's script gets them: the real program, no
# display, a fixture player file in, a CSV out that must match the expected
# bytes exactly; then the errors a script meets.
# Usage: export_test.sh COSMOLARK FIXTURES WORK_FOLDER
set -u
program=$1 fixtures=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$program" --player-file "$fixtures/class_results.txt" --export-results "$work/out.csv" \
    2>"$work/stderr" || fail "export exited with $?: $(cat "$work/stderr")"
cmp "$work/out.csv" "$fixtures/class_results_expected.csv" || {
    diff <(od -c "$work/out.csv") <(od -c "$fixtures/class_results_expected.csv") | head -20
    fail "the CSV differs from the expected bytes"
}
grep -q "3 lines could not be read" "$work/stderr" || fail "damaged lines not reported: $(cat "$work/stderr")"

# The environment variable names the player file as --player-file does.
env -u DISPLAY COSMOLARK_PLAYER_FILE="$fixtures/class_results.txt" \
    "$program" --export-results="$work/env.csv" 2>/dev/null || fail "export through the variable failed"
cmp -s "$work/env.csv" "$fixtures/class_results_expected.csv" || fail "the variable's CSV differs"

# A player file that is missing, and an output that cannot be written: an exit code and one line.
if "$program" --player-file "$work/missing.txt" --export-results "$work/none.csv" 2>"$work/err1"; then
    fail "a missing player file was exported"
fi
grep -q "cannot be read" "$work/err1" || fail "no reason for the missing file: $(cat "$work/err1")"
[ -e "$work/missing.txt" ] && fail "the export made a player file"
if "$program" --player-file "$fixtures/class_results.txt" --export-results "$work" 2>"$work/err2"; then
    fail "a folder was written as the CSV"
fi
grep -q "cannot write" "$work/err2" || fail "no reason for the unwritable output: $(cat "$work/err2")"
"$program" --export-results 2>/dev/null && fail "--export-results without a file was taken"
echo "export matches the expected CSV byte for byte"
