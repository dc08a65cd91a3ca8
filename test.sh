#!/usr/bin/env bash
# Installs what is missing, builds Korvalo with its tests and runs the whole suite headless:
# the ordinary build, the fuzzers, then the same suite under AddressSanitizer and UBSan.
# KORVALO_FUZZ_SECONDS sets each fuzzer's run (default 60).
set -euo pipefail
KORVALO_SOURCE=$(cd "$(dirname "$0")" && pwd)
. "$KORVALO_SOURCE/scripts/deps.sh"

korvalo_ensure_packages "${korvalo_build_packages[@]}" "${korvalo_test_packages[@]}"

echo "== build and test"
korvalo_configure_and_build "$KORVALO_SOURCE/build" -DBUILD_TESTING=ON -DKORVALO_WERROR=ON
ctest --test-dir "$KORVALO_SOURCE/build" --output-on-failure

echo "== fuzz"
"$KORVALO_SOURCE/scripts/fuzz.sh" "${KORVALO_FUZZ_SECONDS:-60}"

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
korvalo_configure_and_build "$KORVALO_SOURCE/build-asan" -DBUILD_TESTING=ON -DKORVALO_SANITIZE=ON \
    -DKORVALO_WERROR=ON
# The package test installs what it builds; a sanitizer build is not for installing.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$KORVALO_SOURCE/tests/lsan.supp:print_suppressions=0 \
    ctest --test-dir "$KORVALO_SOURCE/build-asan" --output-on-failure -E '^package$'
