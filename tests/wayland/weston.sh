# Helpers for running the real program on a private Weston; sourced by the Wayland tests.
# Needs KORVALO (the program); KORVALO_LAYOUT names the points to click at. A machine where
# Weston cannot start skips the test (77).

if [ -n "${KORVALO_LAYOUT:-}" ]; then
    . "$KORVALO_LAYOUT" || { echo "FAIL: cannot read $KORVALO_LAYOUT" >&2; exit 1; }
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit 77
}

weston_pid=""
korvalo_pid=""
runtime_dir=""

cleanup() {
    [ -n "$korvalo_pid" ] && kill "$korvalo_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
}
trap cleanup EXIT

# start_weston <backend options>...: a compositor of our own on a socket of our own, so that a
# desktop session on the machine is never touched. Sets WAYLAND_DISPLAY.
start_weston() {
    command -v weston >/dev/null || skip "weston is not installed"
    runtime_dir=$(mktemp -d "${TMPDIR:-/tmp}/korvalo-wayland.XXXXXX") || fail "no temp dir"
    chmod 700 "$runtime_dir"
    export XDG_RUNTIME_DIR=$runtime_dir WAYLAND_DISPLAY=korvalo-test-0
    weston --no-config --socket="$WAYLAND_DISPLAY" --idle-time=0 --use-pixman \
        --width=1024 --height=768 --log="$runtime_dir/weston.log" "$@" \
        >"$runtime_dir/weston.out" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do
        if ! kill -0 "$weston_pid" 2>/dev/null; then
            weston_pid=""
            tail -n 5 "$runtime_dir/weston.log" "$runtime_dir/weston.out" 2>/dev/null
            skip "weston $* does not start on this machine"
        fi
        # The shell's panel is its first client: once it is up the compositor serves clients.
        grep -q "launching '.*weston-desktop-shell'" "$runtime_dir/weston.log" 2>/dev/null &&
            [ -S "$runtime_dir/$WAYLAND_DISPLAY" ] && return 0
        sleep 0.1
    done
    skip "weston $* did not come up within 10 s"
}

# locate_output: Weston's output in X screen coordinates (ox, oy). Its X11 back end runs in the
# Xvfb that xvfb-run starts and takes its pointer from it, so xdotool drives Weston's seat.
locate_output() {
    command -v xdotool >/dev/null || skip "xdotool is not installed"
    local output
    output=$(timeout 10 xdotool search --sync --limit 1 --class '^Weston Compositor$') ||
        fail "no Weston window"
    read -r ox oy < <(xwininfo -id "$output" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
}

# pointer <x> <y>: moves the pointer to output coordinates.
pointer() {
    xdotool mousemove $((ox + $1)) $((oy + $2))
}

# Off the output: Weston follows the X pointer only from its entry into Weston's window on.
pointer_away() {
    pointer $((1024 + 20)) $((768 + 20))
}

# pointer_position <log> <surface>: the last place the compositor reported the pointer on that
# surface, in window coordinates (whole pixels), or nothing.
pointer_position() {
    local xy='\([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*'
    sed -n -e "s/.*] wl_pointer@[0-9]*\.enter([0-9]*, wl_surface@$2, $xy)$/\1 \2/p" \
        -e "s/.*] wl_pointer@[0-9]*\.motion([0-9]*, $xy)$/\1 \2/p" "$1" | tail -1
}

stop_weston() {
    kill "$weston_pid"
    wait "$weston_pid" 2>/dev/null
    weston_pid=""
}

# start_korvalo <log> <arguments>...: the program on the Wayland platform, its protocol traffic
# and any message of its own in <log>.
start_korvalo() {
    local log=$1
    shift
    WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$KORVALO" "$@" </dev/null 2>"$log" &
    korvalo_pid=$!
}

# Lines of <log> that are not protocol traffic: the platform plugin's complaints and the like.
messages() {
    grep -v '^\[ *[0-9.]*\] ' "$1"
}

# last_match <log> <sed pattern with one group>: that group in the last line that matches.
last_match() {
    sed -n "s/$2/\1/p" "$1" | tail -1
}

# wait_mapped <log> <title>: waits up to 10 s until the toplevel titled <title> is on screen:
# the compositor configured it, the program acknowledged that and the surface entered an
# output. Prints the id of its wl_surface.
wait_mapped() {
    local log=$1 title=$2 toplevel xdg surface
    for _ in $(seq 100); do
        kill -0 "$korvalo_pid" 2>/dev/null || { messages "$log" >&2; fail "'$title': ended"; }
        toplevel=$(last_match "$log" ".*-> xdg_toplevel@\([0-9]*\)\.set_title(\"$title\")$")
        if [ -n "$toplevel" ]; then
            xdg=$(last_match "$log" \
                ".*-> xdg_surface@\([0-9]*\)\.get_toplevel(new id xdg_toplevel@$toplevel)$")
            surface=$(last_match "$log" \
                ".*get_xdg_surface(new id xdg_surface@$xdg, wl_surface@\([0-9]*\))$")
            if grep -q -- "-> xdg_surface@$xdg\.ack_configure(" "$log" &&
                grep -q "] wl_surface@$surface\.enter(wl_output@" "$log"; then
                echo "$surface"
                return 0
            fi
        fi
        sleep 0.1
    done
    fail "'$title' was not mapped within 10 s"
}

# expect_exit <what> <log>: waits up to 10 s for the program to end with status 0. A program
# still there after that has hung (its clean-up included) and fails the test.
expect_exit() {
    for _ in $(seq 100); do
        if ! kill -0 "$korvalo_pid" 2>/dev/null; then
            wait "$korvalo_pid" || fail "$1: the program ended with status $?"
            korvalo_pid=""
            return 0
        fi
        sleep 0.1
    done
    if grep -q -- '-> xdg_wm_base@[0-9]*\.destroy()' "$2"; then
        fail "$1: the program finished, then hung in the toolkit's Wayland clean-up"
    fi
    fail "$1: the program did not end"
}
