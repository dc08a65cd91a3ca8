#!/usr/bin/env bash
# Times `korvalo --batch` (Release build) on four query sets and prints queries per second.
# Usage: bench/cli.sh [repeats]   (default 3 runs of each set; the fastest counts)
# KORVALO_BENCH_BUILD sets the build directory (default build-bench, shared with run.sh).
#
#   dials   every FSB and multiplier the two dials can show (FSB 100 to 300 MHz, multipliers
#           5 to 24 in half steps: the values of FSB positions 20-300 and multiplier positions
#           0-360) for each of the four cores, 31,356 queries, 32 times over
#   random  1,000,000 random rate queries (core names and codes in any case, FSB 90-310,
#           whole and half multipliers 4-25), text and --json
#   mixed   1,000,000 random queries, one in five a decode of three random code lines
# The random sets come from a fixed-seed generator (MINSTD in awk), the same on every machine.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVALO_BENCH_BUILD:-$source_dir/build-bench}
repeats=${1:-3}

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if ! log=$(ninja -C "$build" korvalo 2>&1); then
    echo "$log" >&2
    exit 1
fi
korvalo=$build/src/korvalo

work=$(mktemp -d "${TMPDIR:-/tmp}/korvalo-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

awk 'BEGIN {
    n = split("morgan palomino barton amd64", core, " ")
    for (c = 1; c <= n; c++)
        for (fsb = 100; fsb <= 300; fsb++)
            for (h = 10; h <= 48; h++)
                printf "rate %s %d %s\n", core[c], fsb, (h % 2 ? (h - 1) / 2 ".5" : h / 2)
}' >"$work/dials-once.txt"
for _ in $(seq 32); do cat "$work/dials-once.txt"; done >"$work/dials.txt"

# MINSTD: every product stays below 2^53, so any awk computes the same numbers.
generate() { # decode-share-percent
    awk -v decodes="$1" 'BEGIN {
        x = 20061
        split("morgan Palomino THOROUGHBRED barton amd64 1 2 3 4", core, " ")
        split("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", alphabet, "")
        for (i = 0; i < 1000000; i++) {
            x = (x * 48271) % 2147483647
            if (x % 100 < decodes) {
                line = "decode"
                for (l = 0; l < 3; l++) {
                    x = (x * 48271) % 2147483647
                    len = 9 + x % 6
                    code = ""
                    for (k = 0; k < len; k++) {
                        x = (x * 48271) % 2147483647
                        code = code alphabet[1 + x % 36]
                    }
                    line = line " " code
                }
                print line
                continue
            }
            c = core[1 + int(x / 100) % 9]
            x = (x * 48271) % 2147483647
            fsb = 90 + x % 221
            x = (x * 48271) % 2147483647
            h = 8 + x % 43
            printf "rate %s %d %s\n", c, fsb, (h % 2 ? (h - 1) / 2 ".5" : h / 2)
        }
    }'
}
generate 0 >"$work/random.txt"
generate 20 >"$work/mixed.txt"

# The fastest of the repeats: wall clock and CPU (user + system) in seconds.
time_batch() { # input-file json-flag...
    local input=$1 best_real="" best_cpu="" t real cpu lines
    shift
    for _ in $(seq "$repeats"); do
        TIMEFORMAT='%R %U %S'
        t=$({ time "$korvalo" --batch "$@" <"$input" >"$work/out.txt"; } 2>&1) || true
        read -r real user sys <<<"$t"
        cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", u + s }')
        lines=$(wc -l <"$work/out.txt")
        if [ "$lines" -ne "$(wc -l <"$input")" ]; then
            echo "cli.sh: $lines result lines for $(wc -l <"$input") queries" >&2
            exit 1
        fi
        if [ -z "$best_real" ] || awk -v a="$real" -v b="$best_real" 'BEGIN { exit !(a < b) }'
        then
            best_real=$real best_cpu=$cpu
        fi
    done
    echo "$best_real $best_cpu"
}

printf '%-22s %10s %9s %9s %14s %14s\n' set queries "wall s" "CPU s" "queries/s" \
    "queries/CPU-s"
for set in "dials" "random" "random --json" "mixed"; do
    read -r name flag <<<"$set"
    queries=$(wc -l <"$work/$name.txt")
    read -r real cpu <<<"$(time_batch "$work/$name.txt" ${flag:+"$flag"})"
    awk -v set="$set" -v q="$queries" -v r="$real" -v c="$cpu" 'BEGIN {
        printf "%-22s %10d %9.2f %9.2f %14.0f %14.0f\n", set, q, r, c, q / r, q / c
    }'
done
echo "goal: at least 500,000 rate queries per second on one core"
