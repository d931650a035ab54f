#!/usr/bin/env bash
# Writes the game's sounds into data/Sounds/ with sox: four short interface sounds and an
# 8-second music loop, all 16-bit mono PCM at 44.1 kHz. Synthesised from fixed parameters (no
# noise, no dither), so running it again writes the same files.
set -euo pipefail

out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/data/Sounds"
mkdir -p "$out"
fmt=(-r 44100 -c 1 -b 16 -e signed-integer)

# synth LENGTH ... -> file, without dither so the output is byte for byte reproducible.
make() {
  local name=$1
  shift
  sox -D -n "${fmt[@]}" "$out/$name.wav" "$@"
}

# click: a very short high blip.
make click synth 0.04 sine 1800 fade q 0.002 0.04 0.03 gain -8
# coin: two rising tones.
make coin synth 0.09 square 988 : synth 0.2 square 1319 fade q 0.005 0.2 0.15 gain -18
# pickup: a quick upward sweep.
make pickup synth 0.15 sine 400-1200 fade q 0.005 0.15 0.08 gain -8
# reward: a major arpeggio.
make reward synth 0.1 sine 523 : synth 0.1 sine 659 : synth 0.25 sine 784 fade q 0.005 0.25 0.2 gain -8

# music: a soft 8-second loop, two bars of four chords (1 s each, 2 passes) with a quiet bass.
parts=()
for chord in "261.6 329.6 392.0" "220.0 261.6 329.6" "174.6 220.0 261.6" "196.0 246.9 293.7"; do
  read -r a b c <<<"$chord"
  tmp="$out/.chord-${#parts[@]}.wav"
  sox -D -n "${fmt[@]}" "$tmp" synth 1 sine "$a" sine "$b" sine "$c" remix - \
    fade q 0.05 1 0.2 gain -20
  parts+=("$tmp")
done
sox -D "${parts[@]}" "${parts[@]}" "$out/music.wav"
rm -f "${parts[@]}"
