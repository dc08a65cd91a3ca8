#!/usr/bin/env bash
# Builds Korvalo and the bare Qt program (Release) and times their start-up under Xvfb.
# Usage: bench/run.sh [runs]   (default 15 runs of each; KORVALO_BENCH_BUILD sets the build dir)
# Needs xvfb and xauth, and libx11-dev, libxtst-dev and libxdamage-dev for the driver.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVALO_BENCH_BUILD:-$source_dir/build-bench}
runs=${1:-15}

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if ! log=$(ninja -C "$build" korvalo bench_bare bench_measure 2>&1); then
    echo "$log" >&2
    echo "bench: build failed (the driver needs libx11-dev, libxtst-dev, libxdamage-dev)" >&2
    exit 1
fi

# No window manager, a fixed screen, scale 1: the click positions are logical pixels.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    "$build/bench/measure" --korvalo "$build/src/korvalo" --bare "$build/bench/bare" \
    --runs "$runs"
