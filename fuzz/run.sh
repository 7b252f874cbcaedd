#!/usr/bin/env bash
# Configures and builds the libFuzzer targets with clang++ in build-fuzz/
# (CMake option COSMOLARK_FUZZ) and runs each for SECONDS seconds (default 60).
# Stops with an error on the first fault found; the input that caused it is
# left in build-fuzz/ as crash-*.
#
# Inputs: the seeds kept in fuzz/corpus/<target>/, the delivered content of
# data/, and what earlier runs found in build-fuzz/corpus/<target>/, where
# new inputs go. -max_len is the largest seed's length (at least 8 KB), so
# that the whole delivered catalogue and help documents can be mutated.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
cxx=$(command -v clang++ || command -v clang++-14)
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
    -DCOSMOLARK_FUZZ=ON -DCOSMOLARK_TESTS_ONLY=ON "${launcher[@]}" >/dev/null
targets=(catalogue_fuzz essay_fuzz player_file_fuzz rtf_fuzz)
cmake --build "$out" -j "$(nproc)" --target "${targets[@]}"

# The delivered content as further seeds, one folder per target.
delivered() {
    case $1 in
    catalogue_fuzz) echo data/solar4z_numb.txt ;;
    essay_fuzz) ls data/a*.txt ;;
    rtf_fuzz) ls data/*.rtf ;;
    esac
}

for target in "${targets[@]}"; do
    seeds="$out/seeds/$target"
    rm -rf "$seeds"
    mkdir -p "$seeds" "$out/corpus/$target"
    cp fuzz/corpus/"$target"/* "$seeds"/ 2>/dev/null || true
    delivered "$target" | while read -r file; do cp "$file" "$seeds"/; done
    largest=$(find "$seeds" "$out/corpus/$target" -type f -printf '%s\n' | sort -n | tail -1)
    max_len=$((${largest:-0} > 8192 ? largest : 8192))
    echo "== $target: $seconds s, -max_len=$max_len"
    (cd "$out" && "./$target" -max_total_time="$seconds" -max_len="$max_len" \
        -rss_limit_mb=2048 -print_final_stats=1 "corpus/$target" "seeds/$target" \
        2>"$target.log") || {
        tail -40 "$out/$target.log"
        echo "$target found a fault" >&2
        exit 1
    }
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$target.log")
    cov=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE).*cov:' "$out/$target.log" | tail -1 |
        sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/cov \1, ft \2, \3 inputs/')
    echo "$target: $runs runs, $speed exec/s, $cov"
done
