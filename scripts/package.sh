#!/usr/bin/env bash
# Builds the Debian package of the game: cosmolark_<version>_<arch>.deb in the build folder,
# then checks it with lintian and the desktop entry and metainfo with their validators.
#   scripts/package.sh [BUILD_FOLDER]    (default: build-package, a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${1:-build-package}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -j "$(nproc)" --target cosmolark cosmolark_sound cosmolark_speech content pictures icons screenshot manual \
    changelog
(cd "$build" && cpack -G DEB)
deb=$(ls -t "$build"/cosmolark_*.deb | head -1)

app_id=org.cosmolark.Cosmolark
desktop-file-validate "packaging/$app_id.desktop"
appstreamcli validate --no-net "$build/packaging/$app_id.metainfo.xml"
# Errors fail the script; warnings and notes are shown for the reader.
lintian --fail-on error --no-tag-display-limit "$deb"
echo "package: $deb"
