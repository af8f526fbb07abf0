#!/usr/bin/env bash
# Plays the real programs in a real window with real clicks: from the title into a run, through the first lesson.
# Usage: xvfb-run -s "-screen 0 720x1280x24" window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
data=$(mktemp -d)
running=()
trap 'kill "${running[@]}" 2>/dev/null || true; wait; rm -rf "$data"' EXIT

fail() {
    cat "$data/game.log" >&2
    echo "FAILED: $1" >&2
    exit 1
}

# Repeats an action until the game's log holds a text.
until_logged() {
    local text=$1
    shift
    for ((deadline = SECONDS + 240; SECONDS < deadline; )); do
        grep -qF "$text" "$data/game.log" && return
        kill -0 "$game" 2>/dev/null || fail "the game has ended"
        "$@"
    done
    fail "the game never logged \"$text\""
}

# The first click leaves the title. In the run, time stands still until the stick has been moved.
click_and_drag() {
    xdotool mousemove 360 900 sleep 0.3 mousedown 1 sleep 0.3 mousemove 360 860 sleep 0.3 mouseup 1 sleep 2
}

exec {address}< <(exec "$build/drav-server" --port 0 --data-dir "$data")
running+=($!)
read -r -t 60 -u "$address" url
touch "$data/game.log"
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$build/drav" --server "$url" --data-dir "$data" 2>"$data/game.log" &
game=$!
running+=($game)

until_logged "Succeed authentication from Game Server." sleep 0.2
until_logged "Monster Count is Zero." click_and_drag

kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly"
! grep -q '^error: ' "$data/game.log" || fail "the game logged an error"
