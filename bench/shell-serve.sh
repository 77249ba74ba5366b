#!/usr/bin/env bash
# Serve-mode throughput of the largest text asset and the largest media asset: the shell's loopback
# server (from its Brotli table; the decoded text is cached after the first request) against nginx
# serving the same files from dist/. One curl process downloads each file REQUESTS times over one
# connection, without asking for compression.
# The two servers take turns, ROUNDS times (default 5), and each keeps its best round: on a shared
# machine a single run of a fraction of a second says more about the neighbours than about the server.
# Usage: bench/shell-serve.sh [requests]   (default 500)
# LUMO_SHELL_EXECUTABLE=build/native/shell/wendelmoor-release LUMO_DIST=build/release/dist measures the
# shipped game, whose pictures are megabytes where the fixture game's are kilobytes.
set -euo pipefail
cd "$(dirname "$0")/.."
requests=${1:-500}
rounds=${ROUNDS:-5}
shell=${LUMO_SHELL_EXECUTABLE:-build/native/shell/wendelmoor}
dist=${LUMO_DIST:-dist}
[ -x "$shell" ] || scripts/build-native
[ -d "$dist" ] || { echo "shell-serve: $dist/ is missing; run scripts/build-web" >&2; exit 1; }
command -v nginx >/dev/null || { echo "shell-serve: nginx is missing; run scripts/setup" >&2; exit 1; }

# The largest file of dist/ whose name ends in one of the given extensions (a regular expression).
largest() { find "$dist" -type f -regextype posix-extended -regex ".*\.($1)" -printf '%s %P\n' | sort -n | tail -1; }
read -r text_size text_file < <(largest 'js|mjs|css|html|json|svg|txt|webmanifest')
read -r media_size media_file < <(largest 'webp|avif|jpg|jpeg|png|mp3|ogg|opus|m4a|webm|mp4|woff2')

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

"$shell" --serve >"$work/origin" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/origin" ] && break; sleep 0.05; done
shell_origin=$(head -1 "$work/origin" | sed 's|/$||')

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$work/nginx.conf" <<EOF
daemon off;
worker_processes 1;
pid $work/nginx.pid;
error_log stderr error;
events {}
http {
  include /etc/nginx/mime.types;
  access_log off;
  sendfile on;
  client_body_temp_path $work/body;
  proxy_temp_path $work/proxy;
  fastcgi_temp_path $work/fastcgi;
  uwsgi_temp_path $work/uwsgi;
  scgi_temp_path $work/scgi;
  server {
    listen 127.0.0.1:$port;
    root $(cd "$dist" && pwd);
  }
}
EOF
nginx -e stderr -p "$work" -c "$work/nginx.conf" &
pids+=($!)
nginx_origin="http://127.0.0.1:$port"
for _ in $(seq 100); do curl -s -o /dev/null "$nginx_origin/" && break; sleep 0.05; done

# Bytes per second over `requests` downloads of one address by one curl process.
throughput() {
  local url=$1 size=$2 config=$work/curl.conf
  for _ in $(seq "$requests"); do printf 'url = "%s"\noutput = "/dev/null"\n' "$url"; done >"$config"
  curl -sf -o /dev/null "$url"  # warm up (the shell caches decoded text)
  local start end
  start=$(date +%s%N)
  curl -sf -K "$config"
  end=$(date +%s%N)
  echo $((requests * size * 1000000000 / (end - start)))
}

# measure KIND SIZE FILE: prints both best rates and the ratio, and reports them to the bench table.
measure() {
  local kind=$1 size=$2 file=$3 path shell_rate=0 nginx_rate=0 rate
  path=$(python3 -c 'import sys, urllib.parse; print("/" + urllib.parse.quote(sys.argv[1]))' "$file")
  for _ in $(seq "$rounds"); do
    rate=$(throughput "$shell_origin$path" "$size")
    if [ "$rate" -gt "$shell_rate" ]; then shell_rate=$rate; fi
    rate=$(throughput "$nginx_origin$path" "$size")
    if [ "$rate" -gt "$nginx_rate" ]; then nginx_rate=$rate; fi
  done
  python3 - "$kind" "$file" "$size" "$shell_rate" "$nginx_rate" <<'PY'
import json, os, sys
kind, file, size, shell, nginx = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5])
print(f"largest {kind} asset: /{file} ({size} bytes)")
print(f"  wendelmoor --serve {shell / 1e6:10.1f} MB/s")
print(f"  nginx              {nginx / 1e6:10.1f} MB/s   ratio {shell / nginx:.2f}")
if os.environ.get("LUMO_BENCH_REPORT"):
    with open(os.environ["LUMO_BENCH_REPORT"], "a") as out:
        figure = {"figure": f"serve: largest {kind} asset ({size // 1024} KiB)", "unit": "MB/s",
                  "value": shell / 1e6, "anchor": "nginx, same file", "anchorValue": nginx / 1e6}
        out.write(json.dumps(figure) + "\n")
PY
}

echo "$requests requests per file, best of $rounds rounds each"
measure text "$text_size" "$text_file"
measure media "$media_size" "$media_file"
