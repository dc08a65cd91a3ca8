#!/usr/bin/env bash
# Ending the real program on Wayland, many times over: QUIT, clicked with a real pointer, must
# end the process every time, within a few seconds. A process left hanging in the toolkit's
# clean-up fails the test. KORVALO_WAYLAND_EXITS sets how many times (default 10).
set -u
. "$(dirname "$0")/weston.sh"

[ -n "${DISPLAY:-}" ] || skip "no X display for Weston's X11 back end"
start_weston --backend=x11-backend.so
locate_output

runs=${KORVALO_WAYLAND_EXITS:-10}
for run in $(seq "$runs"); do
    pointer_away
    log="$runtime_dir/korvalo-$run.log"
    start_korvalo "$log"
    surface=$(wait_mapped "$log" Korvalo) || exit 1
    # Where the window stands: Weston places it at random, but it always covers (500, 400).
    at=""
    for _ in $(seq 50); do
        pointer 500 400
        sleep 0.1
        at=$(pointer_position "$log" "$surface")
        [ -n "$at" ] && break
        pointer_away
        sleep 0.1
    done
    [ -n "$at" ] || fail "run $run: the window never got the pointer"
    read -r x y <<<"$at"
    left=$((500 - x)) top=$((400 - y))
    # QUIT; a click that Weston took for its busy cursor is simply made again.
    for _ in $(seq 20); do
        read -r qx qy <<<"$QUIT_LABEL"
        pointer $((left + qx)) $((top + qy))
        sleep 0.3
        xdotool click 1
        sleep 0.2
        grep -q -- '-> xdg_wm_base@[0-9]*\.destroy()' "$log" && break
        kill -0 "$korvalo_pid" 2>/dev/null || break
    done
    expect_exit "run $run: QUIT" "$log"
done
echo "PASS: QUIT ended the program $runs times out of $runs"
stop_weston
