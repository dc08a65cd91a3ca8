#!/usr/bin/env bash
# QUIT and "Au Revouir" end the real program at once, also while hidden windows exist.
set -u
. "$(dirname "$0")/common.sh"

click() { # title x y, in pixels inside that window
    local id wx wy _w _h
    id=$(wait_window "$1") || fail "no window $1"
    read -r wx wy _w _h < <(window_geometry "$id")
    xdotool mousemove $((wx + $2)) $((wy + $3)) click 1
}

open_and_hide() { # button-y title
    click Korvalo 332 "$1"
    wait_window "$2" >/dev/null || fail "$2 did not open"
    click "$2" 300 284 # its OK picture
    for _ in $(seq 50); do window_visible "$2" || return 0; sleep 0.1; done
    fail "$2 did not hide"
}

"$KORVALO" &
pid=$!
open_and_hide 204 "STEPPING DECODER"
open_and_hide 252 ABOUT
click Korvalo 636 28 # QUIT
expect_exit "$pid" "QUIT with the decoder and about windows hidden"
echo "PASS: QUIT ends the program while hidden windows exist"

"$KORVALO" &
pid=$!
open_and_hide 204 "STEPPING DECODER"
click Korvalo 332 252
click ABOUT 100 256 # the contact line
sleep 0.5
xdotool key Return # the message box
click "FRENCHMAN POWER!" 156 170 # Au Revouir
expect_exit "$pid" "Au Revouir over the about window"
echo "PASS: Au Revouir ends the program while the about and secret windows are open"
