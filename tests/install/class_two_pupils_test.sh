#!/usr/bin/env bash
# A class as a school sets it up: a group with two pupils' accounts, a
# set-group-ID class folder, the class file made by the teacher, one game
# played by each pupil under their own account into that one file, and the
# teacher's export of both pupils' results.
#
# Usage: class_two_pupils_test.sh PROGRAM DRIVER
# Runs as root (it makes and removes a group and two accounts); skips (77)
# only where it is not root or the account tools are missing.
set -u
# Absolute, since the steps below run in other folders.
program=$(realpath "$1")
driver=$(realpath "$2")

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: making the pupils' accounts needs root"
    exit 77
fi
for tool in useradd userdel groupadd groupdel; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed"
        exit 77
    fi
done
if command -v runuser >/dev/null; then
    as_pupil() { local who=$1; shift; runuser -u "$who" -- "$@"; }
elif command -v setpriv >/dev/null; then
    as_pupil() {
        local who=$1; shift
        setpriv --reuid="$(id -u "$who")" --regid="$(id -g "$who")" --init-groups -- "$@"
    }
else
    echo "SKIPPED: neither runuser nor setpriv is installed"
    exit 77
fi

group=cosmo_t$$
pupils=("${group}_a" "${group}_b")
work=$(mktemp -d)
made_accounts=()
made_group=
cleanup() {
    for who in "${made_accounts[@]}"; do
        userdel "$who" 2>/dev/null
        # A personal group that useradd made and userdel left behind.
        getent group "$who" >/dev/null && groupdel "$who" 2>/dev/null
    done
    [ -n "$made_group" ] && groupdel "$group" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

groupadd "$group" || fail "groupadd $group"
made_group=1
for who in "${pupils[@]}"; do
    useradd -M -d "$work/home_$who" -s /usr/sbin/nologin -G "$group" "$who" || fail "useradd $who"
    made_accounts+=("$who")
    mkdir -m 0700 "$work/home_$who" && chown "$who" "$work/home_$who" || fail "home of $who"
done
chmod 0755 "$work"

# The pupils play from a copy of the driver and the content in the open work folder: the build
# folder may sit where other accounts cannot reach it (a checkout in /root, say).
content=$(dirname "$driver")/content
[ -f "$content/solar4z_numb.txt" ] || fail "no content folder beside $driver"
mkdir -m 0755 "$work/bin" && cp "$driver" "$work/bin/" && cp -r "$content" "$work/content" &&
    chmod -R a+rX "$work/bin" "$work/content" || fail "copying the driver and the content"
rm -f "$work/content/cosmolark.txt"
driver=$work/bin/$(basename "$driver")
as_pupil "${pupils[0]}" test -x "$driver" ||
    fail "the account ${pupils[0]} cannot run $driver"

# The teacher's steps: the class folder, then the class file.
class=$work/class
mkdir "$class" && chgrp "$group" "$class" && chmod 2770 "$class" || fail "class folder"
file=$class/cosmolark.txt
report=$(cd "$work" && env -u DISPLAY "$program" --make-class-file "$file" 2>&1) ||
    fail "--make-class-file exits $?: $report"
[[ "$report" == *"\"$group\""* ]] || fail "the report does not name the group $group: $report"
[[ "$report" == *"0660"* ]] || fail "the report does not give the mode 0660: $report"
[ "$(stat -c '%a %G' "$file")" = "660 $group" ] ||
    fail "the class file is $(stat -c '%a %G' "$file"), not 660 $group"

# One pupil's game through the driver, as that pupil, into the class file.
# The pupils' usual umask (022) must not matter: the file is already there.
play() {
    local who=$1 name=$2 seed=$3 commands=$4
    local answers
    answers=$(cd "$work/home_$who" && printf '%s\nquit\n' "$commands" |
        as_pupil "$who" env -u DISPLAY -u COSMOLARK_PLAYER_FILE HOME="$work/home_$who" \
            sh -c 'umask 022; exec "$0" "$@"' "$driver" --dir "$work/content" --player-file "$file" --seed "$seed" 2>&1) ||
        fail "$who's game: the driver exits $?: $answers"
    if grep -n '^error' <<<"$answers"; then
        fail "$who's game: a command was refused"
    fi
    grep -qF "$name" "$file" || fail "$who's game left no record of $name in the class file"
    [ "$(stat -c '%a %G' "$file")" = "660 $group" ] ||
        fail "after $who's game the class file is $(stat -c '%a %G' "$file")"
}

# A two-round game at level 1 in "Galaxies, Nebulae, etc." (game score 96).
level_game="key startup_form 32
type name_form.player_name_textbox Pupil A
click name_form.ok_button
click welcome_form.game_command
menu solarez.subject_menu(4)
advance 300
click solarez.capsule_title(1)
click solarez.capsule_title(0)
click solarez.capsule_title(3)
click solarez.capsule_title(2)
click solarez.capsule_title(5)
click solarez.capsule_title(4)
advance 3000
click solarez.capsule_title(5)
click solarez.CONTINUE_COMMAND
advance 200
click solarez.play_again_command
advance 300
click solarez.capsule_title(0)
click solarez.capsule_title(1)
advance 2000
click solarez.capsule_title(0)
click solarez.capsule_title(4)
click solarez.capsule_title(2)
click solarez.capsule_title(1)
click solarez.capsule_title(5)
click solarez.capsule_title(3)
advance 1000
click solarez.capsule_title(5)
click solarez.CONTINUE_COMMAND
advance 4200
click solarez.play_again_command
get show_scores_form.player_score.caption"
# The IQ test, all twenty questions answered right (IQ score 100).
iq_test="key startup_form 32
type name_form.player_name_textbox Pupil B
click name_form.ok_button
click welcome_form.iq_test_command"
for card in 6 4 5 7 4 3 4 5 6 4 5 7 4 3 3 5 4 3 4 5; do
    iq_test+=$'\n'"click solar_iq.capsule_title($card)"$'\n'"click solar_iq.CONTINUE_COMMAND"
done
iq_test+=$'\n'"get show_scores_form.player_score.caption"

play "${pupils[0]}" "Pupil A" 18 "$level_game"
play "${pupils[1]}" "Pupil B" 21 "$iq_test"
[ "$(grep -c . "$file")" = 2 ] || fail "the class file does not hold two records: $(cat "$file")"

# The teacher's export.
csv=$work/results.csv
(cd "$work" && env -u DISPLAY "$program" --player-file "$file" --export-results "$csv") ||
    fail "--export-results exits $?"
expected=$(printf '%s\r\n' \
    "name,level,area,games,first_played,last_played,best,average_last_10,rank" \
    "Pupil A,1,4,1,2027-01-15,2027-01-15,96,96,Advanced Learner" \
    "Pupil B,-1,0,1,2027-01-15,2027-01-15,100,100,Einstein" | od -c)
actual=$(od -c "$csv")
if [ "$expected" != "$actual" ]; then
    echo "FAILED: the export is not as expected; it holds:"
    cat -A "$csv"
    echo "the class file holds:"
    cat -A "$file"
    exit 1
fi
echo "PASSED: two pupils played into $file; the export holds both"
