#!/usr/bin/env bash
# Takes a screenshot of every window of the real program under Xvfb, driving it with the mouse
# and keyboard as a user would. Usage: scripts/screenshots.sh [scale] [output-dir]
# Needs a build in build/ and the test packages (./test.sh installs them) plus imagemagick.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scale=${1:-1}
out=${2:-$source_dir/docs}
suffix=$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")
mkdir -p "$out"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 $((1024 * scale))x$((768 * scale))x24" "$0" "$@"
fi

export KORVALO="$source_dir/build/src/korvalo" XCLOSE="$source_dir/build/tests/xclose"
. "$source_dir/tests/e2e/common.sh"

shot() { # title file
    local id x y w h
    id=$(wait_window "$1") || fail "no window $1"
    sleep 0.4
    read -r x y w h < <(window_geometry "$id")
    import -window root -crop "${w}x$h+$x+$y" +repage "$out/$2$suffix.png"
    echo "$out/$2$suffix.png"
}
# The message box shares the program's title with the main window: take the small one.
shot_message() { # file
    local id x y w h
    sleep 0.5
    for id in $(xdotool search --onlyvisible --name '^Korvalo$'); do
        read -r x y w h < <(window_geometry "$id")
        if [ "$w" -lt $((600 * scale)) ]; then
            import -window root -crop "${w}x$h+$x+$y" +repage "$out/$1$suffix.png"
            echo "$out/$1$suffix.png"
            return 0
        fi
    done
    fail "no message box"
}
click() { # title x y (logical pixels inside that window)
    local id wx wy _w _h
    id=$(wait_window "$1") || fail "no window $1"
    read -r wx wy _w _h < <(window_geometry "$id")
    xdotool mousemove $((wx + $2 * scale)) $((wy + $3 * scale)) click 1
}

QT_SCALE_FACTOR=$scale "$KORVALO" &
pid=$!
shot Korvalo main-window

click Korvalo 332 108 && shot "CHANGE CPU TYPE" cpu-type && click "CHANGE CPU TYPE" 300 284

click Korvalo 332 156 && wait_window "STOCK CHART" >/dev/null
click "STOCK CHART" 40 164 # Option7, 2100+
shot "STOCK CHART" stock-chart && click "STOCK CHART" 300 284

click Korvalo 332 204 && wait_window "STEPPING DECODER" >/dev/null
xdotool type --delay 5 "AXDA2400DKV3C"; xdotool key Tab
xdotool type --delay 5 "7654321260789X"; xdotool key Tab
xdotool type --delay 5 "AIUHB0310MPMW"
shot "STEPPING DECODER" stepping-decoder && click "STEPPING DECODER" 300 284

click Korvalo 332 252 && shot ABOUT about
click ABOUT 100 256 && shot_message secret-message
xdotool key Return
shot "FRENCHMAN POWER!" secret-window
"$XCLOSE" "$(wait_window "FRENCHMAN POWER!")"
click ABOUT 300 284

click Korvalo 636 60 && shot "Korvalo Mini" compact-window
"$XCLOSE" "$(wait_window "Korvalo Mini")"
wait_window Korvalo >/dev/null
click Korvalo 636 28 # QUIT
expect_exit "$pid" "QUIT"
