#!/usr/bin/env bash
# Installs what is missing, builds Korvalo and starts it. Arguments go to the program.
set -euo pipefail
KORVALO_SOURCE=$(cd "$(dirname "$0")" && pwd)
. "$KORVALO_SOURCE/scripts/deps.sh"

korvalo_ensure_packages "${korvalo_build_packages[@]}"
korvalo_configure_and_build "$KORVALO_SOURCE/build" -DBUILD_TESTING=OFF
exec "$KORVALO_SOURCE/build/src/korvalo" "$@"
