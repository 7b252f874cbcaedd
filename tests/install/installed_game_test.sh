#!/usr/bin/env bash
# The game installed the usual way: it starts from its menu entry's command, keeps its player
# file in the player's own data folder, reads that file back on the next start, and never writes
# into the installation.
#   installed_game_test.sh BUILD_FOLDER     installs the build into a temporary prefix
#   installed_game_test.sh --prefix PREFIX  the game already installed there (the Debian
#                                           packages unpacked into a throw-away root)
set -euo pipefail
app_id=org.cosmolark.Cosmolark
work=$(mktemp -d)
if [ "$1" = --prefix ]; then
    prefix=$(cd "$2" && pwd)
    # The test takes the installation's write permission away while it runs; it gives it back.
    trap 'chmod -R u+w "$prefix" "$work"; rm -rf "$work"' EXIT
else
    build=$(cd "$1" && pwd)
    prefix=$work/prefix
    trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
    cmake --install "$build" --prefix "$prefix" >/dev/null
fi
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME COSMOLARK_PLAYER_FILE
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
fail() { echo "FAIL: $*" >&2; exit 1; }

content=$prefix/share/cosmolark
[ -f "$content/solar4z_numb.txt" ] || fail "no content installed in $content"
# The modules sit in the private folder the program looks in, and load with their libraries.
modules=$(find "$prefix/lib" -path '*/cosmolark/libcosmolark_*.so' | sort)
[ -n "$modules" ] || fail "no module installed under $prefix/lib/.../cosmolark/"
for module in $modules; do
    python3 -c 'import ctypes, sys; ctypes.CDLL(sys.argv[1])' "$module" ||
        fail "$module does not load"
done
[ ! -e "$content/cosmolark.txt" ] || fail "a player file was installed"
chmod -R a-w "$content"
# Root may write anywhere, so the check is a fingerprint of the whole installation.
fingerprint() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
before=$(fingerprint)

# The menu entry's command, found on PATH as a desktop would find it.
# The entry's own command is its first Exec line; the Class Results action follows.
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop" | head -n1)
[ "$command" = cosmolark ] || fail "unexpected Exec line: $command"
start() { PATH=$prefix/bin:$PATH COSMOLARK_EXIT_AFTER_FIRST_PAINT=1 timeout 60 "$command"; }

output=$(start) || fail "the installed game did not start: $output"
echo "$output" | grep -q 'first paint' || fail "no first paint: $output"
player_file=$HOME/.local/share/$app_id/cosmolark.txt
[ -f "$player_file" ] || fail "no player file in the player's data folder"

# A record in the player file is read back on the next start.
printf '"Test Kid","12-13-2026",1,1,66\r\n' >>"$player_file"
output=$(start) || fail "the second start failed: $output"
echo "$output" | grep -q '1 players known' || fail "the record was not read back: $output"

# A relative XDG_DATA_HOME is ignored (it would resolve inside the content folder), and
# without HOME the account's own home folder is used, as the XDG rule says.
(cd "$content" && XDG_DATA_HOME=relative start >/dev/null) ||
    fail "a relative XDG_DATA_HOME stopped the game"
output=$(env -u HOME XDG_DATA_HOME=relative PATH=$prefix/bin:$PATH cosmolark --help)
account_home=$(getent passwd "$(id -u)" | cut -d: -f6)
echo "$output" | grep -qF "$account_home/.local/share/$app_id/cosmolark.txt" ||
    fail "without HOME the player file is not in the account's home: $output"

[ "$before" = "$(fingerprint)" ] || fail "the game wrote into its installation"

# The command line.
PATH=$prefix/bin:$PATH cosmolark --version | grep -qx "cosmolark [0-9.]*" || fail "--version"
PATH=$prefix/bin:$PATH cosmolark --help | grep -qF "$player_file" || fail "--help hides the file"
status=0
PATH=$prefix/bin:$PATH cosmolark --no-such-option 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "an unknown option exits with $status, not 2"
shared=$work/class/scores.txt
mkdir -p "$work/class"
PATH=$prefix/bin:$PATH COSMOLARK_EXIT_AFTER_FIRST_PAINT=1 timeout 60 cosmolark \
    --player-file "$shared" >/dev/null || fail "--player-file did not start"
[ -f "$shared" ] || fail "--player-file did not create $shared"
echo "installed game: ok"
