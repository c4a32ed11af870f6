#!/bin/sh
# Renders one tune score to OGG: score -> MIDI (score2midi.py) -> WAV (fluidsynth with the
# General MIDI soundfont) -> OGG (sox), levelled so that every tune plays equally loud (RMS
# -18 dBFS) without its peaks going above -1 dBFS.
#   render.sh SCORE SOUNDFONT OUT.ogg [web]
# "web" encodes for a phone's download: Vorbis quality -1, about 250 KB a minute (quality 5
# otherwise). It stays stereo, which some of the soundfont's instruments need (a mono mix loses
# up to 5 dB of them), and at 44.1 kHz, which the game plays at: a tune at another rate is
# resampled as it starts, which takes three times as long as decoding it.
set -eu
score=$1 soundfont=$2 out=$3 target=${4:-native}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$(dirname "$0")/score2midi.py" "$score" "$work/tune.mid"
fluidsynth -ni -q -g 0.5 -r 44100 -F "$work/tune.wav" "$soundfont" "$work/tune.mid"
levels() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { p = $4 } /^RMS lev dB/ { r = $4 } END { print p, r }'; }
set -- $(levels "$work/tune.wav")
gain=$(echo "$1 $2" | awk '{ a = -18 - $2; b = -1 - $1; printf "%.2f", (a < b ? a : b) }')
encode() {
  quality=5
  [ "$target" = web ] && quality=-1
  sox "$work/tune.wav" -C "$quality" "$out" gain "$1"
}
encode "$gain"
# Lossy coding can push a peak higher than it was: if it passes -1 dBFS, once more that much
# quieter.
set -- $(levels "$out")
over=$(echo "$1" | awk '{ printf "%.2f", ($1 > -1 ? $1 + 1 : 0) }')
if [ "$over" != 0.00 ]; then
  encode "$(echo "$gain $over" | awk '{ printf "%.2f", $1 - $2 - 0.05 }')"
fi
