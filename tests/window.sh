#!/usr/bin/env bash
# Starts the given program as a player would, on the current X display, and sees that keys change its picture.
set -euo pipefail
game=$(realpath "$1")
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
cd "$home"
export XDG_DATA_HOME=$home

fail() {
    echo "window.sh: $1" >&2
    exit 1
}

picture() { xwd -silent -nobdrs -id "$window" | cksum; }

# Repeats a command until it succeeds. The limit is only there to end a run that has hung.
eventually() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

at_rest() {
    resting=$(picture)
    sleep 1.5
    [ "$(picture)" = "$resting" ]
}

changes_on() {
    xdotool key "$1"
    [ "$(picture)" != "$resting" ]
}

running() { kill -0 "$pid" 2>/dev/null; }
quits_on_escape() {
    xdotool keydown Escape
    ! running
}

env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>errors && fail "it ran without a display"
grep -q 'no display' errors || fail "it did not say that there is no display"

"$game" 2>errors &
pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Corvie$') || fail "no window opened: $(cat errors)"
xdotool windowfocus --sync "$window"
eventually at_rest || fail "the warning never came to rest"
eventually changes_on z || fail "Z did not change the picture"
eventually quits_on_escape || fail "holding Esc did not end the game"
xdotool keyup Escape
wait "$pid" || fail "it ended with an error: $(cat errors)"
# Without a sound device it says so in one line, and the sound libraries say nothing.
grep -qvx 'corvie: there is no sound device, so the game runs silent' errors && fail "it wrote: $(cat errors)"
echo "$1 opens, takes keys and quits."
