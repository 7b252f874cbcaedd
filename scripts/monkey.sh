#!/usr/bin/env bash
# The long monkey run: the real program under Xvfb with openbox, built with the
# address and undefined-behaviour sanitizers, played for many steps from a seed.
#   scripts/monkey.sh [STEPS] [SEED]      (defaults: 20000 steps, seed 1)
# Builds build-asan if needed. On a fault it prints the sanitizer's report, the
# seed and the last steps; the whole log is kept in build-asan/monkey-SEED.log.
set -euo pipefail
cd "$(dirname "$0")/.."
steps=${1:-20000}
seed=${2:-1}
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
if [ ! -f build-asan/build.ninja ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCOSMOLARK_SANITIZE=ON \
        -DCOSMOLARK_TESTS_ONLY=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan --target cosmolark-live
log=$PWD/build-asan/monkey-$seed.log
started=$(date +%s)
status=0
tests/live/run_live.sh --log "$log" build-asan/cosmolark-live monkey --seed "$seed" \
    --steps "$steps" --log "$log" || status=$?
echo "seed $seed, $steps steps, $(( $(date +%s) - started )) s, exit code $status"
echo "replay: tests/live/run_live.sh build-asan/cosmolark-live monkey --seed $seed --steps $steps"
exit "$status"
