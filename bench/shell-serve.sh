#!/usr/bin/env bash
# Serve-mode throughput: the shell's loopback server (Brotli-compressed table, decoded per request)
# against a plain static server (python3 -m http.server) serving the same file uncompressed from dist/.
# Usage: bench/shell-serve.sh [requests]   (default 200 requests of the largest asset)
set -euo pipefail
cd "$(dirname "$0")/.."
requests=${1:-200}
shell=build/native/shell/wendelmoor
[ -x "$shell" ] || scripts/build-native
[ -d dist ] || { echo "shell-serve: dist/ is missing; run scripts/build-web" >&2; exit 1; }

read -r size file < <(find dist -type f -printf '%s %P\n' | sort -n | tail -1)
path=$(python3 -c 'import sys, urllib.parse; print("/" + urllib.parse.quote(sys.argv[1]))' "$file")
echo "largest asset: /$file ($size bytes), $requests requests each"

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

out=$(mktemp)
"$shell" --serve >"$out" &
pids+=($!)
for _ in $(seq 100); do [ -s "$out" ] && break; sleep 0.05; done
shell_origin=$(head -1 "$out" | sed 's|/$||')
rm -f "$out"

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory dist "$port" >/dev/null 2>&1 &
pids+=($!)
static_origin="http://127.0.0.1:$port"
for _ in $(seq 100); do curl -s -o /dev/null "$static_origin/" && break; sleep 0.05; done

# Bytes per second over `requests` downloads by one curl process (it reuses connections where it can).
throughput() {
  local url=$1 config
  config=$(mktemp)
  for _ in $(seq "$requests"); do printf 'url = "%s"\noutput = "/dev/null"\n' "$url"; done >"$config"
  curl -s -o /dev/null "$url"  # warm up (the shell caches decoded bodies)
  local start end
  start=$(date +%s.%N)
  curl -s -K "$config"
  end=$(date +%s.%N)
  rm -f "$config"
  python3 -c 'import sys; n, size, t = map(float, sys.argv[1:]); print(n * size / t)' "$requests" "$size" \
    "$(python3 -c "print($end - $start)")"
}

shell_rate=$(throughput "$shell_origin$path")
static_rate=$(throughput "$static_origin$path")
python3 - "$shell_rate" "$static_rate" <<'PY'
import sys
shell, static = map(float, sys.argv[1:])
print(f"wendelmoor --serve : {shell / 1e6:10.1f} MB/s")
print(f"python http.server : {static / 1e6:10.1f} MB/s")
print(f"ratio (shell/static): {shell / static:.2f}")
PY
