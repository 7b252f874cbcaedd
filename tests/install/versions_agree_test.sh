#!/usr/bin/env bash
# The project has one version: the upstream part of the newest debian/changelog entry is the
# version CMake builds into the program, and the metainfo lists one release for each upstream
# version of the changelog, newest first.
#   versions_agree_test.sh SOURCE_FOLDER PROJECT_VERSION
set -euo pipefail
source_folder=$1
project_version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
upstream_versions() {
    dpkg-parsechangelog -l "$source_folder/debian/changelog" --format rfc822 --all |
        sed -n 's/^Version: \([0-9]*:\)\{0,1\}\(.*\)-[^-]*$/\2/p' | uniq
}
changelog=$(upstream_versions)
newest=$(echo "$changelog" | head -1)
[ "$newest" = "$project_version" ] ||
    fail "debian/changelog is at $newest, CMakeLists.txt at $project_version"
releases=$(grep -o '<release version="[^"]*"' \
    "$source_folder/packaging/org.cosmolark.Cosmolark.metainfo.xml.in" | cut -d'"' -f2)
[ "$releases" = "$changelog" ] ||
    fail "metainfo releases ($(echo $releases)) differ from the changelog's ($(echo $changelog))"
echo "version $project_version: changelog and metainfo agree"
