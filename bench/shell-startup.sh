#!/usr/bin/env bash
# Desktop shell start-up to the page's first paint and the resident memory of the shell with its
# WebKitWebProcess and WebKitNetworkProcess children. RUNS=N sets the number of fresh starts (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
# LUMO_SHELL_EXECUTABLE measures another build of the shell.
[ -n "${LUMO_SHELL_EXECUTABLE:-}" ] || [ -x build/native/shell/wendelmoor ] || { scripts/build-web && scripts/build-native; }
exec node_modules/.bin/tsx bench/shell-startup.ts
