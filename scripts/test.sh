#!/usr/bin/env bash
# Installs what is missing, builds everything from scratch with warnings as errors and runs
# every test: the folder layering, the normal build and the Debian packages, then the sanitizer
# build, then a short fuzzing pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# Compiles are cached between runs on one machine, whatever folder the checkout is in; the first
# run builds everything.
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

# The folders of src must include each other one way only.
python3 scripts/check_layers.py

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOSMOLARK_WERROR=ON \
    "${launcher[@]}"
cmake --build build-test -j "$jobs"
(cd build-test && ctest --output-on-failure -j "$jobs")
# The Debian packages, built by dpkg-buildpackage from a clean copy of the tree (into
# build-test/debian-package, compiles cached between runs), checked by lintian and the desktop
# validators, and started from their unpacked files. The package build runs only a start-up
# check: the full suite has just run above on the same sources.
scripts/package.sh build-test

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCOSMOLARK_WERROR=ON \
    -DCOSMOLARK_SANITIZE=ON -DCOSMOLARK_TESTS_ONLY=ON "${launcher[@]}"
# The asset generators run during the build; Qt's own allocations would read as leaks there.
ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs" -LE qt)

if [ -x fuzz/run.sh ]; then fuzz/run.sh 5; fi
