#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each one for a bounded time.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 60)
# Each target works on a copy of its seed corpus, so the seeds in the tree stay as they are.
# Exits non-zero when any target finds a crash, a sanitizer report, a timeout or a broken
# property; the reproducer and the log are kept and their paths printed.
set -euo pipefail

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds-per-target]" >&2
    exit 2
fi

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$source_dir/build-fuzz
targets=(fuzz_decoder fuzz_settingvalue fuzz_rating fuzz_cli)

# Quiet unless something goes wrong.
quietly() {
    local output
    if ! output=$("$@" 2>&1); then
        echo "$output" >&2
        echo "fuzz.sh: failed: $*" >&2
        exit 1
    fi
}
quietly cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DKORVALO_FUZZ=ON -DBUILD_TESTING=OFF -DKORVALO_WERROR=ON
# Only the core and the fuzzers: the widget libraries are not needed here.
quietly ninja -C "$build_dir" "${targets[@]}"

count_files() {
    find "$1" -type f | wc -l
}

# The line that says what went wrong: a broken property, a sanitizer report or libFuzzer's own.
first_report='^fuzz_[a-z]+: |runtime error: |==[0-9]+==ERROR|SUMMARY: '

work_dir=$(mktemp -d "${TMPDIR:-/tmp}/korvalo-fuzz.XXXXXX")
passed=0
failed=0
for target in "${targets[@]}"; do
    run_dir=$work_dir/$target
    mkdir -p "$run_dir/artifacts"
    cp -R "$source_dir/fuzz/corpus/$target" "$run_dir/corpus"
    log=$run_dir/log.txt

    status=0
    "$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$run_dir/artifacts/" "$run_dir/corpus" \
        >"$log" 2>&1 || status=$?

    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    [ -n "$execs" ] || execs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
    [ -n "$execs" ] || execs=$(grep -o '^#[0-9]*' "$log" | tail -n 1 | tr -d '#')
    artifacts=$(find "$run_dir/artifacts" -type f | sort)

    if [ "$status" -eq 0 ] && [ -z "$artifacts" ]; then
        passed=$((passed + 1))
        echo "$target: passed, ${execs:-0} execs in ${seconds}s," \
            "corpus $(count_files "$source_dir/fuzz/corpus/$target")" \
            "-> $(count_files "$run_dir/corpus") inputs"
        rm -rf "$run_dir"
    else
        failed=$((failed + 1))
        reason=$(grep -m 1 -E "$first_report" "$log" || true)
        echo "$target: FAILED (exit $status) after ${execs:-?} execs: ${reason:-see log}"
        echo "    log: $log"
        while IFS= read -r artifact; do
            [ -z "$artifact" ] || echo "    reproduce: $build_dir/fuzz/$target $artifact"
        done <<<"$artifacts"
    fi
done

if [ "$failed" -eq 0 ]; then
    rm -rf "$work_dir"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
