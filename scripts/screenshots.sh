#!/usr/bin/env bash
# Takes a screenshot of every window of the real program under Xvfb, driving it with the mouse
# and keyboard as a user would. Usage: scripts/screenshots.sh [--dark] [scale] [output-dir]
# --dark: under qt6ct's "darker" colour scheme and the Fusion style, as a dark desktop hands
# them to the program (needs the qt6ct package); the files are then named *-dark.png.
# Needs a build in build/ (or in KORVALO_BUILD) and the test packages (./test.sh installs them)
# plus imagemagick.
# shellcheck disable=SC2086 # the layout's points are "x y", two words
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
dark=""
if [ "${1:-}" = --dark ]; then
    dark=1
    shift
fi
scale=${1:-1}
out=${2:-$source_dir/docs}
suffix=${dark:+-dark}$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")
mkdir -p "$out"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 $((1024 * scale))x$((768 * scale))x24" "$0" \
        ${dark:+--dark} "$@"
fi

build=${KORVALO_BUILD:-$source_dir/build}
export KORVALO="$build/src/korvalo" XCLOSE="$build/tests/xclose"
if [ -n "$dark" ]; then
    scheme=/usr/share/qt6ct/colors/darker.conf
    [ -f "$scheme" ] || { echo "--dark needs the qt6ct package" >&2; exit 1; }
    config=$(mktemp -d "${TMPDIR:-/tmp}/korvalo-qt6ct.XXXXXX")
    trap 'rm -rf "$config"' EXIT
    mkdir -p "$config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
        "$scheme" >"$config/qt6ct/qt6ct.conf"
    export XDG_CONFIG_HOME=$config QT_QPA_PLATFORMTHEME=qt6ct
fi
export KORVALO_LAYOUT="$build/tests/layout.sh"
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

click Korvalo $CPU_TYPE_BUTTON && shot "CHANGE CPU TYPE" cpu-type
click "CHANGE CPU TYPE" $OK_PICTURE

click Korvalo $STOCK_CHART_BUTTON && wait_window "STOCK CHART" >/dev/null
click "STOCK CHART" $OPTION7 # 2100+
shot "STOCK CHART" stock-chart && click "STOCK CHART" $OK_PICTURE

click Korvalo $DECODER_BUTTON && wait_window "STEPPING DECODER" >/dev/null
xdotool type --delay 5 "AXDA2400DKV3C"; xdotool key Tab
xdotool type --delay 5 "7654321260789X"; xdotool key Tab
xdotool type --delay 5 "AIUHB0310MPMW"
shot "STEPPING DECODER" stepping-decoder && click "STEPPING DECODER" $OK_PICTURE

click Korvalo $ABOUT_BUTTON && shot ABOUT about
click ABOUT $CONTACT_LINE && shot_message secret-message
xdotool key Return
shot "FRENCHMAN POWER!" secret-window
"$XCLOSE" "$(wait_window "FRENCHMAN POWER!")"
click ABOUT $OK_PICTURE

click Korvalo $MINI_LABEL && shot "Korvalo Mini" compact-window
"$XCLOSE" "$(wait_window "Korvalo Mini")"
wait_window Korvalo >/dev/null
click Korvalo $QUIT_LABEL
expect_exit "$pid" "QUIT"
