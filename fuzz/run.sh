#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ into build-fuzz/ and runs each for
# SECONDS seconds (default 60). Stops with an error on the first fault found;
# the input that caused it is left in build-fuzz/ as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
cxx=$(command -v clang++ || command -v clang++-14)
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fno-sanitize-recover=all -Isrc)
sanitize=address,undefined
mkdir -p "$out/obj" "$out/corpus"

# The game code the targets need, in one archive so that only what a target
# uses is linked. Objects are rebuilt when their source is newer.
# Compiles run side by side, one per core.
objects=()
running=()
for src in src/platform/*.cpp src/content/*.cpp src/players/player_file.cpp; do
    obj="$out/obj/$(echo "${src%.cpp}" | tr / _).o"
    objects+=("$obj")
    if [ -f "$obj" ] && [ ! "$src" -nt "$obj" ] &&
        [ -z "$(find src -name '*.h' -newer "$obj" -print -quit)" ]; then
        continue
    fi
    "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link,$sanitize -c "$src" -o "$obj" &
    running+=($!)
    if ((${#running[@]} >= $(nproc))); then
        wait "${running[0]}"
        running=("${running[@]:1}")
    fi
done
for pid in "${running[@]}"; do wait "$pid"; done
rm -f "$out/libgame.a"
ar rcs "$out/libgame.a" "${objects[@]}"

# Seeds: the delivered content, and a small player file.
seed() { mkdir -p "$out/corpus/$1"; }
seed catalogue_fuzz && cp data/solar4z_numb.txt "$out/corpus/catalogue_fuzz/" 2>/dev/null || true
seed essay_fuzz && cp data/a*.txt "$out/corpus/essay_fuzz/" 2>/dev/null || true
seed player_file_fuzz
printf '"Ann Lee","12-13-1998",3,0,105\r\n"Lee, Ann","12-13-1998",-1,0,85\r\n Bob , 01-02-2000 , 2.5 ,1,7\r\n' \
    > "$out/corpus/player_file_fuzz/seed.txt"

seed rtf_fuzz && cp data/*.rtf "$out/corpus/rtf_fuzz/" 2>/dev/null || true

for target in catalogue_fuzz essay_fuzz player_file_fuzz rtf_fuzz; do
    "$cxx" "${flags[@]}" -fsanitize=fuzzer,$sanitize "fuzz/$target.cpp" "$out/libgame.a" \
        -o "$out/$target"
    echo "== $target: $seconds s"
    (cd "$out" && "./$target" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 \
        -print_final_stats=1 "corpus/$target" 2>"$target.log") || {
        tail -40 "$out/$target.log"
        echo "$target found a fault" >&2
        exit 1
    }
    grep -E '^stat::number_of_executed_units' "$out/$target.log" | sed "s/^/$target /"
done
