#!/usr/bin/env bash
# Remakes the game's nine sound cues from espeak-ng (the spoken praise) and
# sox (everything else). Every run gives the same bytes: sox runs in its
# repeatable mode (-R, fixed noise and dither seeds), the script draws its
# random timings from its own fixed-seed generator, and espeak-ng has no
# randomness of its own.
#
# Usage: tools/sounds/make_sounds.sh [output folder]   (default: data/)
# The game and its build never need these programs: the cues are committed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../../data}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

for tool in sox espeak-ng; do
    command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=22050
# Intermediate files are mono 32-bit float so that mixing never clips or loses detail.
tmp=(-r "$rate" -c 1 -e floating-point -b 32)
sx() { sox -R -q "$@"; }

# The finished cue: mono 16-bit PCM at 22050 Hz, peak -3 dBFS, soft ends
# (fades of a few milliseconds, then a little silence) so that nothing clicks.
finish() { # input output fade_in fade_out
    sx "$1" -r "$rate" -c 1 -b 16 -e signed-integer "$out/$2" \
        fade q "$3" -0 "$4" pad 0.01 0.03 gain -n -3
}

# Note frequencies (equal temperament, A4 = 440 Hz).
F3=174.61 A3=220.00 C4=261.63 E4=329.63 G4=392.00
C5=523.25 E5=659.25 G5=783.99 C6=1046.50

# ---- Spoken praise ---------------------------------------------------------
# A bright young voice, trimmed to the word, lifted a little in pitch for cheer.
say() { # text output
    espeak-ng -v en-us+f3 -s 150 -p 60 -w "$work/say.wav" "$1"
    sx "$work/say.wav" "${tmp[@]}" "$work/said.wav" \
        silence 1 0.01 -50d reverse silence 1 0.01 -50d reverse \
        pitch 120 highpass 90 equalizer 3000 1.5q 3
    finish "$work/said.wav" "$2" 0.005 0.04
}
say "Yes!" yes2.wav
say "Good!" good.wav
say "Excellent!" excellent.wav
say "Great job!" greatjob.wav

# ---- Instruments -----------------------------------------------------------
# A brass-like tone: a few detuned sawtooth voices, softened by a low-pass
# filter, with a short swell at the start and a release at the end.
brass() { # output seconds freq...
    local file="$1" length="$2"
    shift 2
    local voices=()
    for f in "$@"; do
        voices+=(sawtooth "$f" sawtooth "$(awk -v f="$f" 'BEGIN { print f * 1.004 }')")
    done
    sx -n -r "$rate" -c $(($# * 2)) "$work/voices.wav" synth "$length" "${voices[@]}"
    sx "$work/voices.wav" "${tmp[@]}" "$file" remix - lowpass 2200 lowpass 3500 \
        fade h 0.025 "$length" "$(awk -v l="$length" 'BEGIN { print l * 0.45 }')"
}

# A bell-like mallet note: a sine with a quieter octave, fading away.
mallet() { # output seconds freq
    sx -n -r "$rate" -c 2 "$work/mallet.wav" synth "$2" sine "$3" sine "$(awk -v f="$3" 'BEGIN { print f * 2 }')"
    sx "$work/mallet.wav" "${tmp[@]}" "$1" remix 1v0.8,2v0.25 \
        fade h 0.006 fade l 0 "$2" "$(awk -v l="$2" 'BEGIN { print l * 0.9 }')"
}

# A fixed-seed random generator of our own (bash's RANDOM differs between
# versions and is reseeded in subshells): the same numbers everywhere.
seed=1
random_between() { # variable low high
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    printf -v "$1" '%s' "$(awk -v r=$((seed >> 16)) -v lo="$2" -v hi="$3" \
        'BEGIN { printf "%.4f", lo + r / 32768 * (hi - lo) }')"
}

# Places a sound at a start time by padding it with silence in front.
at() { # input seconds output
    sx "$1" "${tmp[@]}" "$3" pad "$2" 0
}

# ---- Ta-da: a short brass pickup and a long bright chord -------------------
brass "$work/ta.wav" 0.14 "$G4" "$C5" "$E5"
brass "$work/da.wav" 1.0 "$C5" "$E5" "$G5" "$C6"
at "$work/da.wav" 0.17 "$work/da_at.wav"
sx -m "$work/ta.wav" "$work/da_at.wav" "${tmp[@]}" "$work/tada.wav" reverb 20 50 40
finish "$work/tada.wav" tada.wav 0.004 0.15

# ---- Error: a soft, low "uh-oh" of two falling notes -----------------------
soft_tone() { # output seconds freq
    sx -n -r "$rate" -c 2 "$work/soft.wav" synth "$2" sine "$3" triangle "$3"
    sx "$work/soft.wav" "${tmp[@]}" "$1" remix 1v0.8,2v0.3 lowpass 1200 \
        fade h 0.02 "$2" "$(awk -v l="$2" 'BEGIN { print l * 0.5 }')"
}
soft_tone "$work/uh.wav" 0.22 "$A3"
soft_tone "$work/oh.wav" 0.40 "$F3"
at "$work/oh.wav" 0.24 "$work/oh_at.wav"
sx -m "$work/uh.wav" "$work/oh_at.wav" "${tmp[@]}" "$work/error.wav"
finish "$work/error.wav" M_Error.wav 0.01 0.08

# ---- Musica: a cheerful mallet jingle --------------------------------------
jingle=()
step=0
for note in "$C5" "$E5" "$G5" "$E5" "$G5" "$C6"; do
    length=0.45
    [ "$note" = "$C6" ] && length=0.9
    mallet "$work/m$step.wav" "$length" "$note"
    at "$work/m$step.wav" "$(awk -v s="$step" 'BEGIN { print s * 0.15 }')" "$work/m${step}_at.wav"
    jingle+=("$work/m${step}_at.wav")
    step=$((step + 1))
done
mallet "$work/low.wav" 0.9 "$C4"
at "$work/low.wav" 0.75 "$work/low_at.wav"
sx -m "${jingle[@]}" "$work/low_at.wav" "${tmp[@]}" "$work/musica.wav" reverb 25 50 50
finish "$work/musica.wav" Musica.wav 0.004 0.12

# ---- Drum roll: fast snare strokes growing louder, then one big hit --------
seed=1969
sx -n "${tmp[@]}" "$work/noise.wav" synth 4 whitenoise
strokes=()
count=40
for ((i = 0; i < count; i++)); do
    random_between offset 0 3.5
    # Alternate hands hit a little differently; the roll swells from soft to loud.
    volume=$(awk -v i=$i -v n=$count -v hand=$((i % 2)) 'BEGIN { printf "%.3f", (0.1 + 0.3 * i / n) * (hand ? 0.85 : 1) }')
    sx "$work/noise.wav" "${tmp[@]}" "$work/s$i.wav" trim "$offset" 0.045 \
        vol "$volume" highpass 400 lowpass 6000 fade p 0.002 0.045 0.041
    strokes+=("$work/s$i.wav")
done
sx "$work/noise.wav" "${tmp[@]}" "$work/hit_noise.wav" trim 0.5 0.3 vol 0.5 highpass 300 lowpass 7000
sx -n -r "$rate" -c 1 "$work/hit_body.wav" synth 0.3 sine 160-110 vol 0.4
sx -m -v 1 "$work/hit_noise.wav" -v 1 "$work/hit_body.wav" "${tmp[@]}" "$work/hit.wav" fade p 0.002 0.3 0.28
sx "${strokes[@]}" "$work/hit.wav" "${tmp[@]}" "$work/roll.wav" reverb 15 50 30
finish "$work/roll.wav" DRUMROLL.wav 0.004 0.05

# ---- Applause: many hands, each clapping at its own pace -------------------
seed=2001
clappers=()
for ((c = 0; c < 24; c++)); do
    claps=()
    random_between t 0 0.25
    n=0
    while awk -v t="$t" 'BEGIN { exit !(t < 2.3) }'; do
        random_between offset 0 3.5
        random_between centre 900 2500
        random_between gap 0.17 0.29
        sx "$work/noise.wav" "${tmp[@]}" "$work/c${c}_$n.wav" trim "$offset" 0.03 \
            bandpass "$centre" 0.9q fade p 0.001 0.03 0.027 pad 0 "$gap"
        claps+=("$work/c${c}_$n.wav")
        t=$(awk -v t="$t" -v g="$gap" 'BEGIN { print t + 0.03 + g }')
        n=$((n + 1))
    done
    random_between start 0 0.15
    sx "${claps[@]}" "${tmp[@]}" "$work/hand$c.wav" pad "$start" 0
    clappers+=("$work/hand$c.wav")
done
sx -m "${clappers[@]}" "${tmp[@]}" "$work/crowd.wav" trim 0 2.45 reverb 35 50 60 \
    fade t 0.25 2.45 0.9
finish "$work/crowd.wav" 5applaus.wav 0.004 0.05

# ---- Report ----------------------------------------------------------------
for cue in yes2.wav good.wav tada.wav excellent.wav greatjob.wav M_Error.wav Musica.wav \
    DRUMROLL.wav 5applaus.wav; do
    peak=$(sox "$out/$cue" -n stats 2>&1 | awk '/Pk lev dB/ { print $4 }')
    printf '%-14s %5.2f s  peak %s dBFS\n' "$cue" "$(soxi -D "$out/$cue")" "$peak"
done
