#!/usr/bin/env bash
# Starts the real game without each thing that it cannot do without: it must say so in one line, and fail.
# Usage: xvfb-run faults_test.sh BUILD_FOLDER
set -euo pipefail
game=$1/drav
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch

refuses() {
    local words=$1 said status=0
    shift
    said=$(timeout 120 "$@" 2>&1) || status=$?
    [[ $status == 1 && $said == "error: "*"$words"* && $said != *$'\n'* ]] && return
    printf 'FAILED: expected one line with "%s", but the game ended with %s after:\n%s\n' "$words" $status "$said" >&2
    exit 1
}

refuses "no display" env -u DISPLAY "$game"
# A driver that fails to load leaks what it had allocated by then.
refuses "OpenGL ES 3.0" env LIBGL_DRIVERS_PATH="$scratch" __GLX_VENDOR_LIBRARY_NAME=mesa ASAN_OPTIONS=detect_leaks=0 "$game"
refuses "data folder" "$game" --data-dir /dev/null/drav
cp "$game" "$scratch/game"
refuses "assets are missing" "$scratch/game"
