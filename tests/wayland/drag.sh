#!/usr/bin/env bash
# Dragging a skin window on Wayland, with a real pointer: Weston's X11 back end runs in the
# Xvfb that xvfb-run starts and takes its pointer from it, so xdotool drives Weston's seat.
# A program may not place its own windows there; a drag on the background must hand the move
# to the compositor, and the window must then follow the pointer. QUIT, clicked where the
# moved window now shows it, ends the program.
set -u
. "$(dirname "$0")/weston.sh"

[ -n "${DISPLAY:-}" ] || skip "no X display for Weston's X11 back end"
start_weston --backend=x11-backend.so
locate_output
pointer_away

log="$runtime_dir/korvalo.log"
start_korvalo "$log"
surface=$(wait_mapped "$log" Korvalo) || exit 1

count() {
    grep -c -- "$1" "$log"
}
# The last place the compositor reported the pointer on the window, in window coordinates.
pointer_at() {
    pointer_position "$log" "$surface"
}
# Whether the program has answered every ping of the compositor.
answered() {
    [ "$(count '] xdg_wm_base@[0-9]*\.ping(')" = "$(count '> xdg_wm_base@[0-9]*\.pong(')" ]
}
# settle <x> <y>: puts the pointer on the window at output point <x> <y> and waits until the
# window has it. Weston pings a program whenever the pointer enters its window; an answer
# later than 200 ms (a loaded machine) gets a busy cursor that takes the clicks until the
# pointer leaves the window, so then leave and come back.
settle() {
    local focus
    for _ in $(seq 10); do
        pointer "$1" "$2"
        for _ in $(seq 20); do
            sleep 0.1
            answered && break
        done
        sleep 0.3
        focus=$(grep "] wl_pointer@[0-9]*\.\(enter\|leave\)(" "$log" | tail -1)
        answered && [[ $focus == *".enter("*"wl_surface@$surface,"* ]] && return 0
        pointer_away
        sleep 0.2
    done
    fail "the window never got the pointer at $1 $2"
}

# Weston places a new window at random inside the free area; a 686 x 485 window on a
# 1024 x 768 output always covers (500, 400). Where the pointer lands on it gives its place.
settle 500 400
read -r x y < <(pointer_at)
left=$((500 - x)) top=$((400 - y))

# Press on the bare background, then drag towards the middle of the output.
read -r px py <<<"$MAIN_BACKGROUND"
dx=$([ "$left" -lt 169 ] && echo 100 || echo -100)
dy=$([ "$top" -lt 157 ] && echo 60 || echo -60)
settle $((left + px)) $((top + py))
[ "$(pointer_at)" = "$px $py" ] || fail "the window moved by itself: $(pointer_at)"
xdotool mousedown 1
for _ in $(seq 10); do
    sleep 0.05
    xdotool mousemove_relative -- $((dx / 10)) $((dy / 10))
done
sleep 0.2
xdotool mouseup 1
[ "$(count '> xdg_toplevel@[0-9]*\.move(wl_seat@')" -gt 0 ] ||
    fail "dragging the background did not ask the compositor to move the window"
settle $((left + dx + px)) $((top + dy + py))
[ "$(pointer_at)" = "$px $py" ] ||
    fail "the window did not follow the pointer by $dx $dy: pointer at $(pointer_at)"
echo "PASS: dragging the background moves the window by $dx $dy"

# The QUIT label of the moved window.
read -r qx qy <<<"$QUIT_LABEL"
settle $((left + dx + qx)) $((top + dy + qy))
xdotool click 1
expect_exit "QUIT after the drag" "$log"
echo "PASS: QUIT on the moved window ends the program"
if [ -n "$(messages "$log")" ]; then
    messages "$log" >&2
    fail "the program wrote messages"
fi

stop_weston
