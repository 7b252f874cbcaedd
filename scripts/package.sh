#!/usr/bin/env bash
# Builds the Debian packages of the game from its source package, the way a distribution does,
# and checks them:
#  1. copies the source tree (what git tracks, and new files git does not ignore) into a clean
#     folder, makes the upstream tarball from it (everything but debian/) and runs
#     dpkg-buildpackage there: the source package (.dsc) and the binary packages cosmolark and
#     cosmolark-data; the work tree is never written to;
#  2. lintian --pedantic on all of them: any error, warning, info or pedantic tag that is not
#     overridden (with its reason, in debian/) fails;
#  3. the desktop entry and the metainfo as the packages install them, through their validators,
#     and the icons and the screenshot they name;
#  4. the game started from the packages' files, unpacked into a throw-away root.
# The packages, lintian's output and a summary (report.md) are left in BUILD_FOLDER/debian-package.
#   scripts/package.sh [BUILD_FOLDER]    (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
mkdir -p "${1:-build-package}"
build=$(cd "${1:-build-package}" && pwd)
fail() { echo "package.sh: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -S Version)
upstream=$(dpkg-parsechangelog -S Version | sed 's/^[0-9]*://; s/-[^-]*$//')
arch=$(dpkg --print-architecture)
# A fixed folder inside the build folder: the compiles of one run hit ccache in the next.
work=$build/debian-package
source_folder=$work/cosmolark-$upstream
rm -rf "$work"
mkdir -p "$source_folder"

# 1. The clean copy, the upstream tarball and the build.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [ -e "$file" ] && printf '%s\0' "$file"
        done |
        tar --null --no-recursion -T - -cf - | tar -xf - -C "$source_folder"
else
    tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$source_folder"
fi
# Reproducible: sorted names, the changelog's time, no owner names.
tar -C "$work" --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$(dpkg-parsechangelog -S Timestamp)" --exclude="cosmolark-$upstream/debian" \
    -cJf "$work/cosmolark_$upstream.orig.tar.xz" "cosmolark-$upstream"
(cd "$source_folder" && dpkg-buildpackage -us -uc -J"$(nproc)") >"$work/build.log" 2>&1 ||
    { tail -60 "$work/build.log"; fail "dpkg-buildpackage failed: see $work/build.log"; }
changes=$work/cosmolark_${version}_$arch.changes
debs=("$work/cosmolark_${version}_$arch.deb" "$work/cosmolark-data_${version}_all.deb")
for file in "$changes" "${debs[@]}"; do [ -f "$file" ] || fail "dpkg-buildpackage made no $file"; done

# 2. lintian on the source and binary packages, overridden tags shown with their reasons.
# (lintian's own --fail-on would count the overridden tags it is asked to show.)
lintian --pedantic --display-info --display-experimental --show-overrides --tag-display-limit 0 \
    --fail-on none "$changes" >"$work/lintian.txt" 2>&1 || fail "lintian did not run"
cat "$work/lintian.txt"
if grep -q '^[EWIPX]: ' "$work/lintian.txt"; then
    fail "lintian found tags that are not overridden (E, W, I, P or X lines above)"
fi

# 3. and 4. The packages' files in a throw-away root.
root=$work/root
for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$root"; done
app_id=org.cosmolark.Cosmolark
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo"
for size in 16 24 32 48 64 128 256 512; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    file -b "$icon" | grep -q "PNG image data, $size x $size," || fail "no $size px icon: $icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
# The screenshot the metainfo names is the one the package ships, at the size it says.
shot=$(sed -n 's#.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*#\1 \2 \3#p' "$metainfo")
read -r shot_width shot_height shot_name <<<"$shot"
shipped=$root/usr/share/doc/cosmolark/screenshots/$shot_name
file -b "$shipped" | grep -q "PNG image data, $shot_width x $shot_height," ||
    fail "the metainfo's screenshot ($shot) is not shipped as $shipped"
tests/install/installed_game_test.sh --prefix "$root/usr"

# The summary: sizes, lintian's output and what each package installs.
{
    echo "# Debian packages of cosmolark $version"
    echo
    echo "| file | size (bytes) | installed size (KiB) |"
    echo "|---|---|---|"
    for file in "${debs[@]}"; do
        echo "| $(basename "$file") | $(stat -c %s "$file") | $(dpkg-deb -f "$file" Installed-Size) |"
    done
    for file in "$work"/*.dsc "$work"/*.orig.tar.xz "$work"/*.debian.tar.xz; do
        echo "| $(basename "$file") | $(stat -c %s "$file") | |"
    done
    echo
    echo "## lintian --pedantic --display-info --show-overrides"
    echo
    echo '```'
    cat "$work/lintian.txt"
    echo '```'
    for file in "${debs[@]}"; do
        echo
        echo "## $(basename "$file")"
        echo
        echo '```'
        dpkg-deb -f "$file" Package Version Architecture Multi-Arch Depends
        echo
        dpkg-deb -c "$file" | awk '{ size = $3; $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); printf "%9s  %s\n", size, $0 }'
        echo '```'
    done
} >"$work/report.md"
echo "packages: ${debs[*]}"
echo "summary: $work/report.md"
