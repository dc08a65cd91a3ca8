#!/usr/bin/env bash
# Ending the real program on Wayland, many times over: QUIT, clicked with a real pointer, must
# end the process every time, within a few seconds. A process left hanging in the toolkit's
# clean-up fails the test. KORVALO_WAYLAND_EXITS sets how many times (default 10).
set -u
. "$(dirname "$0")/weston.sh"

command -v xdotool >/dev/null || skip "xdotool is not installed"
[ -n "${DISPLAY:-}" ] || skip "no X display for Weston's X11 back end"
start_weston --backend=x11-backend.so

output=$(timeout 10 xdotool search --sync --limit 1 --class '^Weston Compositor$') ||
    fail "no Weston window"
read -r ox oy < <(xwininfo -id "$output" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
pointer() {
    xdotool mousemove $((ox + $1)) $((oy + $2))
}
pointer_away() {
    pointer $((1024 + 20)) $((768 + 20))
}

# A pointer position in a protocol line, as whole pixels.
xy='\([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*'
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
        at=$(sed -n -e "s/.*] wl_pointer@[0-9]*\.enter([0-9]*, wl_surface@$surface, $xy)$/\1 \2/p" \
            -e "s/.*] wl_pointer@[0-9]*\.motion([0-9]*, $xy)$/\1 \2/p" "$log" | tail -1)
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
