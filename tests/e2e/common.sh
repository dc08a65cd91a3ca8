# Helpers for the tests of the real program; sourced by the scripts that xvfb-run starts.
# Needs KORVALO (the program) and XCLOSE (sends a window manager's close request); KORVALO_LAYOUT
# names the points to click at (written from tests/support/windowlayout.h by the build).

if [ -n "${KORVALO_LAYOUT:-}" ]; then
    . "$KORVALO_LAYOUT" || { echo "FAIL: cannot read $KORVALO_LAYOUT" >&2; exit 1; }
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Prints the id of the first visible window whose title is exactly $1; waits up to 10 s.
wait_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

window_visible() {
    [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]
}

# "x y width height" of a window, in screen coordinates.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ +Width:/ {w=$NF} /^ +Height:/ {h=$NF} END {print x, y, w, h}'
}

# Waits up to 10 s for process $1 to end; fails if it does not, or ends with an error.
expect_exit() {
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1" || fail "$2: the program ended with status $?"
            return 0
        fi
        sleep 0.1
    done
    kill "$1" 2>/dev/null
    fail "$2: the program did not end"
}
