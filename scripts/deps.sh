# Sourced by run.sh and test.sh: installs the Debian packages that are missing.
# Usage: korvalo_ensure_packages pkg...

korvalo_build_packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n fonts-liberation)
korvalo_test_packages=(xvfb xauth x11-utils xdotool libx11-dev desktop-file-utils appstream
    lintian devscripts dpkg-dev file clang libclang-rt-14-dev weston qt6-wayland python3-pyatspi
    at-spi2-core dbus-daemon libxtst-dev libxdamage-dev clang-format)

korvalo_ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "korvalo: need root or sudo to install: ${missing[*]}" >&2
            return 1
        }
        sudo=(sudo)
    fi
    echo "korvalo: installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
}

korvalo_configure_and_build() {
    local build_dir=$1
    shift
    cmake -S "$KORVALO_SOURCE" -B "$build_dir" -G Ninja "$@" >/dev/null &&
        cmake --build "$build_dir" --parallel
}
