#!/usr/bin/env bash
# The real program under Xvfb: its window appears centred, and a close request ends it.
set -u
. "$(dirname "$0")/common.sh"

read -r screen_w screen_h < <(xwininfo -root | awk '/^ +Width:/ {w=$NF} /^ +Height:/ {h=$NF}
    END {print w, h}')

"$KORVALO" &
pid=$!
id=$(wait_window Korvalo) || fail "no window titled Korvalo appeared"
read -r x y w h < <(window_geometry "$id")
echo "window $id at $x,$y size ${w}x$h on a ${screen_w}x$screen_h screen"
[ "$w" -eq 686 ] && [ "$h" -eq 485 ] || fail "window is ${w}x$h, not 686x485"
dx=$(( x - (screen_w - w) / 2 )); dy=$(( y - (screen_h - h) / 2 ))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "window is not centred (off by $dx,$dy)"

"$XCLOSE" "$id"
expect_exit "$pid" "close request"
echo "PASS: mapped centred, ended on a close request"
