#!/usr/bin/env bash
# Renders the player page's icons from icon.svg (outputs are committed; needs rsvg-convert and python3).
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rsvg-convert -w 180 -h 180 icon.svg -o apple-touch-icon.png
for size in 16 32 48; do rsvg-convert -w "$size" -h "$size" icon.svg -o "$tmp/$size.png"; done
# An ICO file whose images are PNG streams: header, one directory entry per image, then the images.
python3 - "$tmp" <<'PY'
import struct, sys
sizes = [16, 32, 48]
images = [open(f"{sys.argv[1]}/{size}.png", "rb").read() for size in sizes]
offset = 6 + 16 * len(images)
out = struct.pack("<HHH", 0, 1, len(images))
for size, data in zip(sizes, images):
    out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
open("favicon.ico", "wb").write(out + b"".join(images))
PY
