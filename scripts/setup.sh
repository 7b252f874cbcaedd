#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-multimedia-dev
    # The translators' tools: lupdate gathers the texts, lrelease compiles each language.
    qt6-l10n-tools qt6-translations-l10n
    # Reading aloud: the flite engine (English), the espeak-ng engine and its
    # voices (the other languages), the desktop's speech service's client
    # library, and for its tests a sound server with a null sink and sox to
    # measure what it recorded.
    flite1-dev libespeak-ng-dev espeak-ng-data libspeechd-dev pulseaudio pulseaudio-utils sox
    fonts-liberation2 fonts-liberation fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    # A real desktop for the tests that play the real program: an X server, a
    # window manager, the accessibility bus that screen readers use, and the
    # tools that check them.
    xvfb openbox x11-utils xdotool dbus at-spi2-core python3-pyatspi
    desktop-file-utils appstream lintian python3
    # The Debian packages: debhelper builds them, file checks the icons' sizes.
    debhelper dpkg-dev file
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]} (run this script as root)" >&2
        exit 1
    fi
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
