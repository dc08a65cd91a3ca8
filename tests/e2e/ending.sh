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
main=$(wait_window Korvalo) || fail "no main window"
open_and_hide "$DECODER_BUTTON" "STEPPING DECODER"
# shellcheck disable=SC2086
click Korvalo $ABOUT_BUTTON
# shellcheck disable=SC2086
click ABOUT $CONTACT_LINE
about=$(wait_window ABOUT) || fail "no about window"
# The message box and the secret window open centred on the about window, whole on the screen.
centred_on_about() { # title
    local id x y w h ax ay aw ah sw sh
    id=$(xdotool search --onlyvisible --name "^$1\$" | grep -vx "$main" | head -1)
    [ -n "$id" ] || fail "no window $1 over the about window"
    read -r x y w h < <(window_geometry "$id")
    read -r ax ay aw ah < <(window_geometry "$about")
    read -r sw sh < <(xdotool getdisplaygeometry)
    [ $((2 * x + w - 2 * ax - aw)) -ge -1 ] && [ $((2 * x + w - 2 * ax - aw)) -le 1 ] &&
        [ $((2 * y + h - 2 * ay - ah)) -ge -1 ] && [ $((2 * y + h - 2 * ay - ah)) -le 1 ] ||
        fail "$1 at $x,$y ${w}x$h, not centred on the about window at $ax,$ay ${aw}x$ah"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
        fail "$1 at $x,$y ${w}x$h is not whole on the screen"
}
sleep 0.5
centred_on_about Korvalo
xdotool key Return # the message box
wait_window "FRENCHMAN POWER!" >/dev/null || fail "no secret window"
sleep 0.3
centred_on_about "FRENCHMAN POWER!"
echo "PASS: the message box and the secret window open centred on the about window"
# shellcheck disable=SC2086
click "FRENCHMAN POWER!" $AU_REVOUIR
expect_exit "$pid" "Au Revouir over the about window"
echo "PASS: Au Revouir ends the program while the about and secret windows are open"
