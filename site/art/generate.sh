#!/usr/bin/env bash
# Renders the social preview picture (committed; needs chromium and ffmpeg).
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1200,630 \
  --screenshot="$tmp/og.png" "file://$PWD/og-image.svg" >/dev/null 2>&1
ffmpeg -v error -y -i "$tmp/og.png" -q:v 4 ../public/og-image.jpg
