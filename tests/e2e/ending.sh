#!/usr/bin/env bash
# QUIT and "Au Revouir" end the real program at once, also while hidden windows exist.
set -u
. "$(dirname "$0")/common.sh"

click() { # title x y, in pixels inside that window (x y from the layout)
    local id wx wy _w _h
    id=$(wait_window "$1") || fail "no window $1"
    read -r wx wy _w _h < <(window_geometry "$id")
    xdotool mousemove $((wx + $2)) $((wy + $3)) click 1
}

open_and_hide() { # button title
    # shellcheck disable=SC2086 # a point is "x y"
    click Korvalo $1
    wait_window "$2" >/dev/null || fail "$2 did not open"
    # shellcheck disable=SC2086
    click "$2" $OK_PICTURE
    for _ in $(seq 50); do window_visible "$2" || return 0; sleep 0.1; done
    fail "$2 did not hide"
}

"$KORVALO" &
pid=$!
open_and_hide "$DECODER_BUTTON" "STEPPING DECODER"
open_and_hide "$ABOUT_BUTTON" ABOUT
# shellcheck disable=SC2086
click Korvalo $QUIT_LABEL
expect_exit "$pid" "QUIT with the decoder and about windows hidden"
echo "PASS: QUIT ends the program while hidden windows exist"

"$KORVALO" &
pid=$!
open_and_hide "$DECODER_BUTTON" "STEPPING DECODER"
# shellcheck disable=SC2086
click Korvalo $ABOUT_BUTTON
# shellcheck disable=SC2086
click ABOUT $CONTACT_LINE
sleep 0.5
xdotool key Return # the message box
# shellcheck disable=SC2086
click "FRENCHMAN POWER!" $AU_REVOUIR
expect_exit "$pid" "Au Revouir over the about window"
echo "PASS: Au Revouir ends the program while the about and secret windows are open"
