#!/usr/bin/env bash
# Takes a screenshot of every window of the real program under Xvfb, driving it with the mouse
# and keyboard as a user would.
# Usage: scripts/screenshots.sh [--dark] [--language xx] [scale] [output-dir]
# --dark: under qt6ct's "darker" colour scheme and the Fusion style, as a dark desktop hands
# them to the program (needs the qt6ct package); the files are then named *-dark.png.
# --language xx: in that language (LANGUAGE=xx); the files are then named *-xx.png.
# Needs a build in build/ (or in KORVALO_BUILD) and the test packages (./test.sh installs them)
# plus imagemagick.
# shellcheck disable=SC2086 # the layout's points are "x y", two words
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
options=()
dark=""
language=""
while [ $# -gt 0 ]; do
    case $1 in
    --dark) dark=1 options+=(--dark) ;;
    --language) language=$2 options+=(--language "$2"); shift ;;
    *) break ;;
    esac
    shift
done
scale=${1:-1}
out=${2:-$source_dir/docs}
suffix=${dark:+-dark}${language:+-$language}$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")
mkdir -p "$out"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 $((1024 * scale))x$((768 * scale))x24 -noreset" "$0" \
        "${options[@]}" "$@"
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
export LANGUAGE=${language:-en}
export KORVALO_LAYOUT="$build/tests/layout.sh"
. "$source_dir/tests/e2e/common.sh"

# Windows are told apart by their ids: their titles are in the program's language.
visible_ids() {
    xdotool search --onlyvisible --name '.' 2>/dev/null | sort
}
shot() { # id file
    local x y w h
    sleep 0.4
    read -r x y w h < <(window_geometry "$1")
    import -window root -crop "${w}x$h+$x+$y" +repage "$out/$2$suffix.png"
    echo "$out/$2$suffix.png"
}
click() { # id x y (logical pixels inside that window)
    local wx wy _w _h
    read -r wx wy _w _h < <(window_geometry "$1")
    xdotool mousemove $((wx + $2 * scale)) $((wy + $3 * scale)) click 1
}
# Does what the arguments say (a click, a key), and prints the id of the window that came up.
opened_by() { # command...
    local before new
    before=$(visible_ids)
    "$@"
    for _ in $(seq 100); do
        new=$(comm -13 <(echo "$before") <(visible_ids) | head -1)
        [ -n "$new" ] && { echo "$new"; return 0; }
        sleep 0.1
    done
    fail "'$*' brought up no window"
}
close_with() { # id x y
    click "$@"
    for _ in $(seq 50); do
        visible_ids | grep -qx "$1" || return 0
        sleep 0.1
    done
    fail "window $1 stayed up"
}

QT_SCALE_FACTOR=$scale "$KORVALO" &
pid=$!
main=$(wait_window Korvalo) || fail "no main window"
shot "$main" main-window

window=$(opened_by click "$main" $CPU_TYPE_BUTTON) && shot "$window" cpu-type
close_with "$window" $OK_PICTURE

window=$(opened_by click "$main" $STOCK_CHART_BUTTON)
click "$window" $OPTION7 # 2100+
shot "$window" stock-chart && close_with "$window" $OK_PICTURE

window=$(opened_by click "$main" $DECODER_BUTTON)
xdotool type --delay 5 "AXDA2400DKV3C"; xdotool key Tab
xdotool type --delay 5 "7654321260789X"; xdotool key Tab
xdotool type --delay 5 "AIUHB0310MPMW"
shot "$window" stepping-decoder && close_with "$window" $OK_PICTURE

about=$(opened_by click "$main" $ABOUT_BUTTON) && shot "$about" about
message=$(opened_by click "$about" $CONTACT_LINE) && shot "$message" secret-message
secret=$(opened_by xdotool key Return) && shot "$secret" secret-window
"$XCLOSE" "$secret"
close_with "$about" $OK_PICTURE

compact=$(opened_by click "$main" $MINI_LABEL) && shot "$compact" compact-window
"$XCLOSE" "$compact"
wait_window Korvalo >/dev/null
click "$main" $QUIT_LABEL
expect_exit "$pid" "QUIT"
