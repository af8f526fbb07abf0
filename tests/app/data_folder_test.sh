#!/usr/bin/env bash
# Copies of the real game on one data folder. A second copy says in one line that the game already runs there, and
# stops; a killed copy leaves the folder free, and the next one clears the file that it was writing. A saved file's
# rename reaches the disk with its folder. A file that cannot be read is said in one line and left as it is. On a full
# disk no identity is used that could not be kept.
# Usage: xvfb-run data_folder_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
data=$(mktemp -d)
locked=$(mktemp -d)
logs=$(mktemp -d)
running=()
trap 'kill "${running[@]}" 2>/dev/null || true; wait; rm -rf "$data" "$locked" "$logs" ${full:+"$full"}' EXIT
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

fail() {
    tail -n 20 "$logs"/* >&2
    echo "FAILED: $1" >&2
    exit 1
}

exec {address}< <(exec "$build/drav-server" --port 0 --data-dir "$data")
running+=($!)
read -r -t 60 -u "$address" url

# Starts a copy of the game on a folder, logging to $logs/NAME, after the given command if any. Its process is $game.
start() {
    local name=$1 folder=$2
    shift 2
    "$@" "$build/drav" --server "$url" --data-dir "$folder" 2>"$logs/$name" &
    game=$!
    running+=($game)
}

# Waits until the copy NAME has logged a text that many times.
await() {
    local name=$1 text=$2 times=${3:-1}
    for ((deadline = SECONDS + 240; SECONDS < deadline; )); do
        (($(grep -cF "$text" "$logs/$name") >= times)) && return
        kill -0 "$game" 2>/dev/null || fail "$name has ended"
        sleep 0.2
    done
    fail "$name never logged \"$text\" $times times"
}
signed_in="Succeed authentication from Game Server."

# What a copy was writing when it was killed.
printf '{"cut' >"$data/preferences.json.partial-Ab12Cd"
start first "$data" strace -f --seccomp-bpf -y -qq -o "$logs/first.trace" -e trace=rename,renameat,renameat2,fsync
await first "$signed_in"
tracer=$game
first=$(pgrep -P "$tracer" -x drav) || fail "the traced game is not found"
running+=($first)
[[ ! -e $data/preferences.json.partial-Ab12Cd ]] || fail "the killed copy's file is still there"
grep -A8 "rename[a-z0-9]*(.*\"$data/preferences.json\"" "$logs/first.trace" | grep -q "fsync([0-9]*<$data>)" ||
    fail "the folder was not flushed after a rename"

status=0
said=$(timeout 120 "$build/drav" --server "$url" --data-dir "$data" 2>&1) || status=$?
[[ $status == 1 && $said == "error: Drav already runs on the data folder $data" ]] ||
    fail "the second copy ended with $status after: $said"
kill -0 "$first" || fail "the first copy has ended"

kill -KILL "$first"
wait "$tracer" 2>/dev/null || true
start second "$data"
await second "$signed_in"
kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly"

# Root reads a file whatever its mode, unless it is made to honour modes as a player does.
printf '{"soundOnOff":0}' >"$locked/preferences.json"
printf '0123456789abcdef0123456789abcdef\n' >"$locked/games-account"
chmod 000 "$locked/preferences.json" "$locked/games-account"
honour_modes=()
((EUID != 0)) || honour_modes=(setpriv --bounding-set=-dac_override,-dac_read_search)
start locked "$locked" "${honour_modes[@]}"
await locked "IDP login fail." 5
kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly"
[[ $(grep -c '^error: Cannot read .*/preferences.json: Permission denied' "$logs/locked") == 1 ]] ||
    fail "the unreadable preferences were not said in one line"
grep -q "^error: Cannot read .*/games-account: Permission denied" "$logs/locked" || fail "the account's file was not named"
! grep -qF "$signed_in" "$logs/locked" || fail "the game signed in without its account"
[[ $(cat "$locked/preferences.json" "$locked/games-account") == '{"soundOnOff":0}0123456789abcdef0123456789abcdef' &&
    $(stat -c %a "$locked/preferences.json" "$locked/games-account") == $'0\n0' ]] ||
    fail "an unreadable file was changed"
! compgen -G "$locked/*.damaged*" >/dev/null || fail "an unreadable file was called damaged"

! grep -v -e 'IDP login fail.' -e 'Fail login.' -e 'Cannot read' "$logs/first" "$logs/second" "$logs/locked" |
    grep -q 'error: ' || fail "the game logged an error"

# A first start on a full disk: no identity that cannot be kept is used, and the player is told. The folder is a tiny
# file system of the game's own, filled before it starts, that ends with it.
full=$(mktemp -d)
on_full_disk=(unshare --mount)
((EUID == 0)) || on_full_disk+=(--map-root-user)
on_full_disk+=(sh -c 'mount -t tmpfs -o size=64k tmpfs "$1" && { dd if=/dev/zero of="$1/fill" bs=4k 2>/dev/null; shift; exec "$@"; }' sh "$full")
if ! "${on_full_disk[@]}" true 2>/dev/null; then
    echo "skipped: no file system of its own can be mounted here for the full disk" >&2
    exit 0
fi
start full "$full" "${on_full_disk[@]}"
await full "IDP login fail." 5
kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly on a full disk"
grep -q "^error: Cannot write .*/games-account: No space left on device" "$logs/full" ||
    fail "the account that could not be kept was not named"
! grep -qF "$signed_in" "$logs/full" || fail "the game signed in with an account that it could not keep"
