#!/bin/sh
# Renders one tune score to OGG: score -> MIDI (score2midi.py) -> WAV (fluidsynth with the
# General MIDI soundfont) -> OGG (sox), levelled so that every tune plays equally loud (RMS
# -18 dBFS) without its peaks going above -1 dBFS.
#   render.sh SCORE SOUNDFONT OUT.ogg
set -eu
score=$1 soundfont=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$(dirname "$0")/score2midi.py" "$score" "$work/tune.mid"
fluidsynth -ni -q -g 0.5 -r 44100 -F "$work/tune.wav" "$soundfont" "$work/tune.mid"
gain=$(sox "$work/tune.wav" -n stats 2>&1 | awk '
  /^Pk lev dB/ { peak = $4 }
  /^RMS lev dB/ { rms = $4 }
  END { a = -18 - rms; b = -1 - peak; printf "%.2f", (a < b ? a : b) }')
sox "$work/tune.wav" -C 5 "$out" gain "$gain"
