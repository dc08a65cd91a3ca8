#!/usr/bin/env bash
# The command line of the real program: "mini" and "minieur" show only the compact window and
# end the program when it closes; any other text starts the main window.
set -u
. "$(dirname "$0")/common.sh"

for word in mini minieur; do
    "$KORVALO" "$word" &
    pid=$!
    id=$(wait_window "Korvalo Mini") || fail "$word: no compact window"
    sleep 0.3
    window_visible Korvalo && fail "$word: the main window is visible too"
    "$XCLOSE" "$id"
    expect_exit "$pid" "$word: closing the compact window"
    echo "PASS: $word shows only the compact window and ends when it closes"
done

# Qt's own options go to Qt; the words that are left choose the window.
for options in "-style Fusion" "--display $DISPLAY" "-reverse -session 1a2b3c"; do
    # shellcheck disable=SC2086 # the options are meant to split
    "$KORVALO" $options mini &
    pid=$!
    id=$(wait_window "Korvalo Mini") || fail "'$options mini': no compact window"
    sleep 0.3
    window_visible Korvalo && fail "'$options mini': the main window is visible too"
    "$XCLOSE" "$id"
    expect_exit "$pid" "'$options mini': closing the compact window"
    echo "PASS: '$options mini' shows only the compact window"
done

for words in MINI "mini eur" "mini x"; do
    # shellcheck disable=SC2086 # the words are meant to split
    "$KORVALO" $words &
    pid=$!
    id=$(wait_window Korvalo) || fail "'$words': no main window"
    window_visible "Korvalo Mini" && fail "'$words': a compact window opened"
    "$XCLOSE" "$id"
    expect_exit "$pid" "'$words': close request"
    echo "PASS: '$words' starts the main window"
done
