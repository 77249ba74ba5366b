#!/usr/bin/env bash
# Desktop shell start-up to the page's first paint and the resident memory of the shell with its
# WebKitWebProcess and WebKitNetworkProcess children, against a bare WebKitGTK window loading an empty
# page (bench/bare-webview.c, built here). RUNS=N sets the number of fresh starts of each (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
# LUMO_SHELL_EXECUTABLE measures another build of the shell.
[ -n "${LUMO_SHELL_EXECUTABLE:-}" ] || [ -x build/native/shell/wendelmoor ] || { scripts/build-web && scripts/build-native; }
bare=build/bench/bare-webview
if [ ! "$bare" -nt bench/bare-webview.c ]; then
  mkdir -p build/bench
  # shellcheck disable=SC2046 # pkg-config prints several flags
  cc -O2 -Wall -Wextra -o "$bare" bench/bare-webview.c $(pkg-config --cflags --libs webkit2gtk-4.1)
fi
. scripts/node-path
exec tsx bench/shell-startup.ts
