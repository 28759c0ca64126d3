#!/usr/bin/env bash
# Renders one sound: render.sh SOUNDFONT RECIPES NAME OUTPUT runs the function sound_NAME of the file RECIPES.
# A recipe piles up parts with `play`, `score`, `layer` and the like, and ends with `effect` or `loop`.
set -euo pipefail
export LC_ALL=C

soundfont=$(realpath "$1") recipes=$(realpath "$2") name=$3 output=$(realpath -m "$4")
studio=$(realpath "$0")
scores=${studio%/*}/scores
rate=44100
peak_limit=-2
# Parts are piled up this many dB down, so that neither their sum nor the reverb can clip.
headroom=18

work=$(mktemp -d "$output.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
parts=()
voices=0

# General MIDI programs.
declare -A instruments=(
  [celesta]=8 [glockenspiel]=9 [musicBox]=10 [vibraphone]=11 [marimba]=12 [bells]=14 [tremolo]=44 [pizzicato]=45
  [harp]=46 [timpani]=47 [strings]=48 [choir]=52 [horn]=60 [brass]=61 [flute]=73 [glass]=92 [crystal]=98
)

# -R makes noise the same at every render.
sox() { command sox -R -V1 --single-threaded "$@"; }
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
# measure FILE FIGURE [EFFECT...]: one figure of sox's statistics, over windows as long as the ear's. sox leaves the
# first few windows out, so they are filled with silence.
measure() {
  sox "$1" -n "${@:3}" pad 0.6 0.1 stats -w 0.1 2>&1 | awk -v figure="$2" 'index($0, figure) == 1 { print $4 }'
}

# add_part FILE START DB [EFFECT...]: the part starts at START seconds and peaks at DB.
add_part() {
  local part="part${#parts[@]}.sox"
  sox -r $rate -c 2 "$1" "$part" "${@:4}" norm "$(calc "$3 - $headroom")" pad "$2"
  parts+=(-v 1 "$part")
}

# perform FILE [EXCUSE]: adds an ABC file as a part that peaks at 0 dB. A complaint without EXCUSE in it is a fault.
perform() {
  abc2midi "$1" -o score.mid >abc.log
  if grep -E '^(Error|Warning)' abc.log | grep -vF "${2:-no excuse}" >&2; then
    echo "$name: the score has faults" >&2
    exit 1
  fi
  # Loading without a reset unpacks only the instruments that play: 0.1 s in place of 6 s.
  echo "load \"$soundfont\" 0" >synth.cfg
  fluidsynth -niq -R0 -C0 -g 0.3 -r $rate -O float -f synth.cfg -o synth.default-soundfont= -o synth.lock-memory=0 \
    -o synth.dynamic-sample-loading=1 -o player.reset-synth=0 -F score.wav score.mid >/dev/null
  # The highest overtones of the bells would grate on the hundredth hearing.
  add_part score.wav 0 0 treble -7 6000
}

# score FILE: a whole piece from scores/.
score() { perform "$scores/$1"; }

# play INSTRUMENT VELOCITY NOTES: one line of ABC in D major, left to ring. A note of length 1 lasts 50 ms.
# All the lines of a recipe make one part, which peaks at 0 dB.
play() {
  ((voices++)) || printf '%s\n' X:1 M:none L:1/16 Q:1/4=300 '%%propagate-accidentals not' K:D >lines.abc
  local pedal=127
  case $1 in tremolo | strings | choir | horn | brass | flute | glass) pedal=0 ;; esac
  printf '%s\n' "V:$voices" "%%MIDI program ${instruments[$1]}" "%%MIDI beat $2 $2 $2 1" "%%MIDI control 64 $pedal" \
    "$3 z40" '%%MIDI control 64 0' z >>lines.abc
}

# layer START DB EFFECT...: a part made by sox alone, beginning with `synth`.
layer() { add_part -n "$@"; }

# ping START DB HERTZ SECONDS: struck glass, with the inharmonic overtone that tells it from a beep.
ping() {
  layer "$1" "$2" synth "$4" sine "$3" sine "$(calc "$3 * 2.76")" remix 1v0.8,2v0.16 1v0.8,2v0.12 \
    fade h 0.001 fade l 0 "$4" "$4"
}

# thump START DB FROM TO SECONDS: a drum whose pitch falls from FROM to TO hertz.
thump() { layer "$1" "$2" synth "$5" sine "$3/$4" gain -6 fade h 0.002 fade l 0 "$5" "$5"; }

# hiss START DB LOW HIGH RISE FALL: noise between two frequencies that swells for RISE seconds and dies in FALL.
hiss() {
  local length
  length=$(calc "$5 + $6")
  layer "$1" "$2" synth "$length" pinknoise pinknoise gain -9 highpass "$3" lowpass "$4" lowpass "$4" \
    fade t "$5" fade t "$5" fade p 0 "$length" "$6" fade t 0 "$length" "$6" fade t 0 "$length" "$6"
}

# whoosh START DB FROM TO SECONDS: a band of noise that glides from FROM to TO hertz.
whoosh() {
  layer "$1" "$2" synth "$5" pinknoise pinknoise gain -9 highpass 120 lowpass 700 lowpass 700 \
    synth "$5" sine fmod "$3/$4" sine fmod "$3/$4" fade q "$(calc "$5 * 0.3")" fade h 0 "$5" "$(calc "$5 * 0.7")"
}

# mix SECONDS ROOM FADE [EFFECT...]: writes the parts to mix.sox, in a hall of size ROOM (0 to 100).
mix() {
  ((voices == 0)) || perform lines.abc 'quarter notes long' # The lines of an effect need not end together.
  ((${#parts[@]} == 3)) || parts=(-m "${parts[@]}")
  sox "${parts[@]}" mix.sox "${@:4}" pad 0 "$1" trim 0 "$1" highpass 35 \
    reverb "$2" 45 100 100 12 "$(calc "$2 / 10 - 9")" fade h 0 "$1" "$3"
}

# master FILE LOUDNESS FIGURE: writes master.wav, as near to LOUDNESS as its peak allows. Deep bass hardly counts.
master() {
  local wanted allowed
  wanted=$(calc "$2 - $(measure "$1" "$3" highpass -1 120)")
  allowed=$(calc "$peak_limit - $(measure "$1" 'Pk lev dB')")
  sox -D "$1" -b 16 -e signed master.wav gain "$(calc "($wanted < $allowed) ? $wanted : $allowed")"
}

# effect SECONDS LOUDNESS ROOM: ends a recipe. LOUDNESS is the level of the loudest moment, in dB.
effect() {
  mix "$1" "$3" "$(calc "($1 > 5) ? 0.8 : $1 * 0.45")" silence 1 1s -72d
  master mix.sox "$2" 'RMS Pk dB'
}

# loop SECONDS LOUDNESS ROOM: ends a recipe. LOUDNESS is the average level, in dB. What rings on after SECONDS
# (a number or a formula) is folded into the start, so the end runs into it without a seam.
loop() {
  local samples tail=6
  samples=$(printf '%.0fs' "$(calc "($1) * $rate")")
  mix "$(calc "$1 + $tail")" "$3" 1
  sox mix.sox tail.sox trim "$samples"
  sox -m -v 1 mix.sox -v 1 tail.sox loop.sox trim 0 "$samples"
  master loop.sox "$2" 'RMS lev dB'
}

# Build folders share their results, as they do the compiler's. The cache holds the last version of each sound, and
# the build does not depend on it.
cache=${XDG_CACHE_HOME:-${HOME:-}/.cache}/quillgems-sounds
version=$({ cat "$studio" "$recipes" "$scores"/* && echo "$soundfont"; } | md5sum)
cached=$cache/$name.${version%% *}.wav
if ! cp "$cached" master.wav 2>/dev/null; then
  # shellcheck source=/dev/null
  source "$recipes"
  "sound_$name"
  { mkdir -p "$cache" && rm -f "$cache/$name".*.wav && cp master.wav "$cached.$$" && mv "$cached.$$" "$cached"; } \
    2>/dev/null || true
fi
# Replaced in one step: a running game has the old file mapped.
mv master.wav "$output"
