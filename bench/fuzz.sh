#!/usr/bin/env bash
# Runs every libFuzzer target for RUNS inputs (default 1,000,000) and prints each count.
# Usage: bench/fuzz.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000000}
scripts/build-sanitize >/dev/null
for target in fuzz_http_request fuzz_serving_rules fuzz_message_gate fuzz_store_load fuzz_appearance; do
  log=build/sanitize/$target.log
  if nice -n 15 "build/sanitize/shell/fuzz/$target" -runs="$runs" -max_len=4096 >"$log" 2>&1; then
    done_line=$(grep -E '^Done [0-9]+ runs' "$log" | tail -1)
    printf '%-22s %s\n' "$target" "$done_line"
  else
    printf '%-22s FAILED (see %s)\n' "$target" "$log"
    exit 1
  fi
done
