#!/usr/bin/env bash
# Runs a command with a private sound server: PulseAudio with one null sink
# named "cosmolark_null" (16 kHz mono), whose monitor the command may record.
# The server has its own runtime folder, so no desktop service (sound or
# speech) of the machine is seen.
#
# Usage: run_with_sound_server.sh COMMAND...
# Exits 77 (skipped) only where PulseAudio is not installed; a server that is
# installed but fails to start is a failure.
set -uo pipefail

if ! command -v pulseaudio >/dev/null; then
    echo "SKIPPED: pulseaudio is not installed (scripts/setup.sh installs it)"
    exit 77
fi

work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/run" "$work/home"
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
socket=$work/run/native
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --system=no \
    --disallow-exit --log-target=stderr \
    --load="module-null-sink sink_name=cosmolark_null rate=16000 channels=1" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
    >"$work/pulseaudio.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -S "$socket" ] && break
    if ! kill -0 "$server" 2>/dev/null; then break; fi
    sleep 0.1
done
if [ ! -S "$socket" ]; then
    echo "FAILED: the sound server did not start:"
    cat "$work/pulseaudio.log"
    exit 1
fi
export PULSE_SERVER=unix:$socket PULSE_SINK=cosmolark_null
"$@"
