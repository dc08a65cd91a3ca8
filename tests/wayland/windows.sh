#!/usr/bin/env bash
# The real program on a headless Weston: each start-up path maps its first window, keeps it
# up, and says nothing on the way (no platform plugin trouble, no protocol error).
set -u
. "$(dirname "$0")/weston.sh"

start_weston --backend=headless-backend.so

# command line | window it shows | window it must not show
while IFS='|' read -r words shown hidden; do
    log="$runtime_dir/korvalo${words:+-$words}.log"
    # shellcheck disable=SC2086 # the words are meant to split
    start_korvalo "$log" $words
    wait_mapped "$log" "$shown" >/dev/null
    sleep 2
    kill -0 "$korvalo_pid" 2>/dev/null || fail "'$words': ended while showing $shown"
    grep -q -- "-> xdg_toplevel@[0-9]*\.set_title(\"$hidden\")" "$log" &&
        fail "'$words': $hidden was shown too"
    grep -q '\] wl_display@1\.error(' "$log" && fail "'$words': protocol error"
    if [ "$shown" = "Korvalo Mini" ]; then
        # The compact window draws its own tool frame (caption and close box): the surface is
        # the window and its 22-pixel title bar, no toolkit frame around it, and one size.
        for bound in min max; do
            grep -q -- "-> xdg_toplevel@[0-9]*\.set_${bound}_size(268, 224)" "$log" ||
                fail "'$words': the compact window's $bound size is not 268 x 224"
        done
    fi
    if [ -n "$(messages "$log")" ]; then
        messages "$log" >&2
        fail "'$words': the program wrote messages"
    fi
    kill "$korvalo_pid"
    wait "$korvalo_pid" 2>/dev/null
    korvalo_pid=""
    echo "PASS: '$words' shows $shown on Wayland"
done <<'ROWS'
|Korvalo|Korvalo Mini
mini|Korvalo Mini|Korvalo
minieur|Korvalo Mini|Korvalo
ROWS

stop_weston
