#!/usr/bin/env bash
# Regenerates the two probe clips the placeholder page plays (committed; needs espeak-ng, lame, ffmpeg).
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
espeak-ng -v en-us -s 150 -w "$tmp/probe.wav" "Wendelmoor. One, two, three."
lame --quiet -m m -b 32 --resample 22.05 "$tmp/probe.wav" probe.mp3
ffmpeg -v error -y -f lavfi -i "testsrc2=size=160x90:rate=12" -t 3 \
  -c:v libvpx-vp9 -b:v 40k -pix_fmt yuv420p -an -movflags +faststart probe.mp4
