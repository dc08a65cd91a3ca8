#!/usr/bin/env bash
# The real program read and driven through AT-SPI, the way a screen reader sees it. Run by
# ctest inside xvfb-run and dbus-run-session; needs KORVALO (the program).
set -u
here=$(dirname "$0")
. "$here/../e2e/common.sh"

[ -n "${KORVALO:-}" ] || fail "KORVALO is not set"
# Debian's own interpreter: pyatspi lives in its dist-packages, not in a private Python.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (python3-pyatspi)"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "no $launcher (at-spi2-core)"

XDG_RUNTIME_DIR=$(mktemp -d) || fail "no runtime directory"
export XDG_RUNTIME_DIR
launcher_pid=
korvalo_pid=
cleanup() {
    [ -n "$korvalo_pid" ] && kill "$korvalo_pid" 2>/dev/null
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

"$launcher" --launch-immediately &
launcher_pid=$!
bus_up=
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
        bus_up=1
        break
    fi
    sleep 0.1
done
[ -n "$bus_up" ] || fail "the accessibility bus did not come up within 10 s"
echo "accessibility bus up"

# The bridge on although no desktop asked for it; a fixed locale, so "12.5x" reads the same
# everywhere.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LC_ALL=C.UTF-8 "$KORVALO" &
korvalo_pid=$!

timeout 90 "$python" "$here/atspi_check.py" || fail "the AT-SPI check failed (status $?)"
# The check ends by pressing QUIT: the program must end, and cleanly.
pid=$korvalo_pid
korvalo_pid=
expect_exit "$pid" "QUIT pressed through AT-SPI"
echo "PASS: read and driven through AT-SPI; QUIT ended the program"
