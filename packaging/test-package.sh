#!/usr/bin/env bash
# Builds the Debian package, runs the validators on what it ships, installs it, starts the
# installed program under Xvfb and removes the package again, also when a step fails.
# Usage: test-package.sh <build dir> <source dir>
# Exits 77 (skipped) without root or passwordless sudo, or when korvalo is already installed.
set -uo pipefail

skip=77
desktop_id=org.korvalo.Korvalo

# Second stage, run by xvfb-run: start the commands of the installed desktop entry.
if [ "${1-}" = --windows ]; then
    . "$2/tests/e2e/common.sh" || exit 1
    desktop_file=/usr/share/applications/$desktop_id.desktop
    export QT_QPA_PLATFORM=xcb
    [ "$(command -v korvalo)" = /usr/bin/korvalo ] ||
        fail "korvalo on PATH is $(command -v korvalo), not the packaged /usr/bin/korvalo"

    # The entry's own command, then its "Korvalo Mini" action.
    main_exec=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$desktop_file")
    mini_exec=$(sed -n '/^\[Desktop Action mini\]/,/^\[/s/^Exec=//p' "$desktop_file")
    for launch in "$main_exec|Korvalo" "$mini_exec|Korvalo Mini"; do
        command=${launch%|*} title=${launch#*|}
        $command &
        pid=$!
        id=$(wait_window "$title") || {
            kill "$pid" 2>/dev/null
            fail "'$command' showed no window titled \"$title\""
        }
        echo "PASS: '$command' shows window $id titled \"$title\"" \
            "($(xprop -id "$id" WM_CLASS | sed 's/.*= //'))"
        kill "$pid"
        wait "$pid" 2>/dev/null
    done
    exit 0
fi

build_dir=$1
source_dir=$2

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo=(sudo -n)
    else
        echo "SKIP: installing the package needs root or passwordless sudo"
        exit $skip
    fi
fi
if dpkg-query -W -f='${Status}' korvalo 2>/dev/null | grep -q ' installed$'; then
    echo "SKIP: korvalo is already installed on this machine; remove it to run this test"
    exit $skip
fi
for tool in cpack dpkg-deb desktop-file-validate appstreamcli lintian xvfb-run xdotool xprop; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (scripts/deps.sh lists the test packages)" >&2
        exit 1
    }
done

tmp=$(mktemp -d)
# apt reads local packages as its own unprivileged user.
chmod 755 "$tmp"

cleanup() {
    local rc=$?
    if dpkg-query -W -f='${Status}' korvalo 2>/dev/null | grep -qv '^unknown ok not-installed'
    then
        echo "== removing the package"
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -q \
            -o DPkg::Lock::Timeout=120 korvalo ||
            "${sudo[@]}" dpkg --purge korvalo
        if dpkg-query -W -f='${Status}' korvalo 2>/dev/null | grep -q ' installed$'; then
            echo "FAIL: korvalo is still installed" >&2
            rc=1
        fi
    fi
    rm -rf "$tmp"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Prints a validator's output and its exit status; returns that status and leaves the output
# in check_output.
check() {
    local name=$1 rc
    shift
    echo "== $name"
    check_output=$("$@" 2>&1)
    rc=$?
    [ -n "$check_output" ] && echo "$check_output" || echo "(no output)"
    echo "== $name: exit status $rc"
    return $rc
}

echo "== building the package"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log"
    fail "cpack could not build the package"
}
debs=("$tmp"/out/korvalo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single korvalo_*.deb"
deb=${debs[0]}
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

# Validate the files as the package ships them.
root=$tmp/root
dpkg-deb -x "$deb" "$root"
check desktop-file-validate \
    desktop-file-validate "$root/usr/share/applications/$desktop_id.desktop" ||
    fail "desktop-file-validate rejects the desktop entry"
check "appstreamcli validate --no-net" \
    appstreamcli validate --no-net "$root/usr/share/metainfo/$desktop_id.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
# The tree check also follows the metainfo to the desktop entry and the icons.
check "appstreamcli validate-tree --no-net" appstreamcli validate-tree --no-net "$root" ||
    fail "appstreamcli rejects the installed tree"

# lintian wants not to run as root; it only reads the package.
lintian_cmd=(lintian --fail-on error --display-info "$deb")
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null; then
    lintian_cmd=(runuser -u nobody -- env HOME="$tmp" "${lintian_cmd[@]}")
fi
check lintian timeout 600 "${lintian_cmd[@]}"
lintian_rc=$?
grep -q '^E: ' <<<"$check_output" && fail "lintian reports errors"
[ $lintian_rc -eq 0 ] || fail "lintian ended with status $lintian_rc"

# The release notes must describe the version being packaged.
version=$(dpkg-deb --field "$deb" Version)
changelog_version=$(zcat "$root/usr/share/doc/korvalo/changelog.gz" | head -1 |
    sed -n 's/^korvalo (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
    fail "the changelog's newest entry is $changelog_version, the package is $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$desktop_id.metainfo.xml" ||
    fail "the metainfo has no <release> for $version"

echo "== installing the package"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q \
    -o DPkg::Lock::Timeout=120 "$deb" || fail "apt-get could not install $deb"
ldd /usr/bin/korvalo | grep 'not found' && fail "the installed program misses libraries"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "/usr/share/icons/hicolor/${size}x$size/apps/$desktop_id.png" ] ||
        fail "no ${size}x$size icon installed"
done
[ -f /usr/share/man/man1/korvalo.1.gz ] || fail "no manual page installed"

echo "== starting the installed program"
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --windows "$source_dir" ||
    fail "the installed program did not show its windows"

echo "PASS: the package builds, validates, installs and starts; removing it"
