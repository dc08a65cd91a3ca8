#!/usr/bin/env bash
# Installs what is missing, builds Korvalo with its tests and runs the whole suite headless.
set -euo pipefail
KORVALO_SOURCE=$(cd "$(dirname "$0")" && pwd)
. "$KORVALO_SOURCE/scripts/deps.sh"

korvalo_ensure_packages "${korvalo_build_packages[@]}" "${korvalo_test_packages[@]}"
korvalo_configure_and_build "$KORVALO_SOURCE/build" -DBUILD_TESTING=ON
ctest --test-dir "$KORVALO_SOURCE/build" --output-on-failure
