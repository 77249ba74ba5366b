#!/usr/bin/env bash
# Runs every libFuzzer target for RUNS inputs (default 1,000,000), all at once at low priority, and
# prints each count. Usage: bench/fuzz.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000000}
scripts/build-sanitize >/dev/null
targets=(fuzz_http_request fuzz_serving_rules fuzz_message_gate fuzz_store_load fuzz_appearance)
# The store target writes a file per input: in memory where the machine offers it.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
pids=()
for target in "${targets[@]}"; do
  nice -n 15 "build/sanitize/shell/fuzz/$target" -runs="$runs" -max_len=4096 \
    -artifact_prefix="build/sanitize/$target-" >"build/sanitize/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]} log=build/sanitize/${targets[$i]}.log
  if wait "${pids[$i]}"; then
    printf '%-20s %s\n' "$target" "$(grep -E '^Done [0-9]+ runs' "$log" | tail -1)"
  else
    printf '%-20s FAILED (see %s)\n' "$target" "$log"
    failed=1
  fi
done
exit "$failed"
