#!/usr/bin/env bash
# Builds the Debian package and checks it without changing the machine: its control fields and
# contents, the validators and lintian on what it ships, the hardening of its binary, that apt
# can resolve its dependencies (simulated), and that the program in the unpacked package shows
# its windows under Xvfb.
# With KORVALO_TEST_INSTALL=1 it then also installs the package, starts the installed program
# and removes the package again, also when a step fails. That part is skipped (exit 77) without
# root or passwordless sudo, and when a korvalo package is already on the machine: the test
# never removes what it did not install.
# Usage: test-package.sh <build dir> <source dir> <korvalo in the build tree>
set -uo pipefail

skip=77
desktop_id=org.korvalo.Korvalo

# Second stage, run by xvfb-run: start the commands of the desktop entry as the package ships
# it, with the package's korvalo first on PATH. <root> is / for the installed package.
if [ "${1-}" = --windows ]; then
    root=${3%/}
    . "$2/tests/e2e/common.sh" || exit 1
    desktop_file=$root/usr/share/applications/$desktop_id.desktop
    export QT_QPA_PLATFORM=xcb
    [ "$(command -v korvalo)" = "$root/usr/bin/korvalo" ] ||
        fail "korvalo on PATH is $(command -v korvalo), not the packaged $root/usr/bin/korvalo"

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
built_program=$3

for tool in cpack dpkg-deb dpkg-query apt-get desktop-file-validate appstreamcli lintian \
    hardening-check readelf objdump xvfb-run xdotool xprop; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (scripts/deps.sh lists the test packages)" >&2
        exit 1
    }
done

tmp=$(mktemp -d)
# apt and lintian read the package as unprivileged users.
chmod 755 "$tmp"
installed_here=0
sudo=()

cleanup() {
    local rc=$?
    if [ $installed_here -eq 1 ]; then
        echo "== removing the package this test installed"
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

# Prints a check's output and its exit status; returns that status and leaves the output in
# check_output.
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

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"
}
version=$(cache_value CMAKE_PROJECT_VERSION)
homepage=$(cache_value KORVALO_HOMEPAGE_URL)
news_date=$(sed -n "s/^Korvalo $version (\([0-9-]*\))\$/\1/p" "$source_dir/NEWS" | head -1)
[ -n "$news_date" ] || fail "NEWS has no entry for $version"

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
root=$tmp/root
dpkg-deb -x "$deb" "$root"

echo "== control fields"
field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Version)" = "$version" ] || fail "the package is version $(field Version), not $version"
# Where Debian's calculators are.
[ "$(field Section)" = math ] || fail "the section is $(field Section), not math"
twice=$(field Depends | tr ',|' '\n\n' | awk '{print $1}' | sort | uniq -d)
[ -z "$twice" ] || fail "Depends names these more than once: $twice"
[ "$(field Homepage)" = "$homepage" ] ||
    fail "the Homepage field is '$(field Homepage)', the build's home page '$homepage'"
echo "PASS: version $version, section math, each dependency once, homepage '${homepage}'"

echo "== contents"
expected=(usr/bin/korvalo usr/share/applications/$desktop_id.desktop
    usr/share/metainfo/$desktop_id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$desktop_id.svg usr/share/man/man1/korvalo.1.gz
    usr/share/doc/korvalo/copyright usr/share/doc/korvalo/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do
    expected+=(usr/share/icons/hicolor/${size}x$size/apps/$desktop_id.png)
done
for path in "${expected[@]}"; do
    [ -f "$root/$path" ] || fail "the package has no /$path"
done
# Owned by root; programs 0755, other files 0644, directories 0755.
wrong=$(dpkg-deb --contents "$deb" | awk '
    $2 != "root/root" { print "owner " $2 ": " $NF; next }
    $NF ~ /^\.\/usr\/bin\/./ { if ($1 != "-rwxr-xr-x") print $1 ": " $NF; next }
    /^d/ { if ($1 != "drwxr-xr-x") print $1 ": " $NF; next }
    $1 != "-rw-r--r--" { print $1 ": " $NF }')
[ -z "$wrong" ] || fail "wrong owner or mode: $wrong"
echo "PASS: all ${#expected[@]} files are there, with the right owner and modes"

# Validate the files as the package ships them.
check desktop-file-validate \
    desktop-file-validate "$root/usr/share/applications/$desktop_id.desktop" ||
    fail "desktop-file-validate rejects the desktop entry"
# AppStream 0.16 in Debian 12 knows neither of these; both are what the software centres want:
# the reverse-DNS id with a capital (the desktop file keeps that name) and AppStream 1.0's
# <developer>, which replaces the deprecated <developer_name>.
appstream_accepted='^P: [^ ]*: cid-contains-uppercase-letter |^I: [^ ]*: unknown-tag developer$'
for command in validate validate-tree; do
    target=$root/usr/share/metainfo/$desktop_id.metainfo.xml
    # The tree check also follows the metainfo to the desktop entry and the icons.
    [ $command = validate ] || target=$root
    check "appstreamcli $command --pedantic --no-net" \
        appstreamcli $command --pedantic --no-net "$target" ||
        fail "appstreamcli $command rejects the package's listing"
    unexpected=$(grep -E '^[EWIP]: ' <<<"$check_output" | grep -Ev "$appstream_accepted")
    [ -z "$unexpected" ] || fail "appstreamcli $command reports: $unexpected"
done

# lintian must not say anything at all. It does not want to run as root; it only reads.
lintian_cmd=(lintian --pedantic --display-info --display-experimental "$deb")
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null; then
    lintian_cmd=(runuser -u nobody -- env HOME="$tmp" "${lintian_cmd[@]}")
fi
check "lintian --pedantic --display-info --display-experimental" timeout 600 "${lintian_cmd[@]}" ||
    fail "lintian ended with status $?"
[ -z "$check_output" ] || fail "lintian reports tags"

# check_cet_claim <program>: a binary marked for indirect-branch tracking has endbr64 at the
# start of the functions the loader and libc call into; the start-up files' do not have it, so
# a binary linked from them claims no IBT. Shadow stacks are claimed with it or not at all.
check_cet_claim() {
    local program=$1 features entry place first
    features=$(readelf --notes "$program" | sed -n 's/^ *Properties: x86 feature: //p')
    echo "== x86 features claimed by $program: ${features:-none}"
    case $features in
    *IBT*)
        # By the entry point and the sections, which a stripped binary keeps too.
        entry=$(readelf --file-header "$program" | sed -n 's/^ *Entry point address: *//p')
        for place in "_start --start-address=$entry" "_init -j .init" "_fini -j .fini"; do
            # shellcheck disable=SC2086 # the options are words
            first=$(objdump --no-show-raw-insn -d ${place#* } "$program" |
                sed -n 's/^ *[0-9a-f]*:[[:space:]]*//p' | head -1)
            [ "${first%% *}" = endbr64 ] ||
                fail "$program claims IBT, but ${place%% *} begins with '$first', not endbr64"
        done
        ;;
    *SHSTK*) fail "$program claims shadow stacks without IBT" ;;
    esac
    echo "PASS: $program claims no control-flow protection that its code lacks"
}

# check_binary <program>: hardened as Debian's own packages, no RUNPATH, no .comment, and the
# same build as the one in the build tree.
check_binary() {
    local program=$1 line producers
    # Control-flow protection as Debian's own packages have it: compiled in, but not claimed
    # for the whole binary, whose start-up code carries none (checked below).
    check "hardening-check --nocfprotection $program" hardening-check --nocfprotection \
        "$program" || fail "hardening-check fails on $program"
    # hardening-check finds stack-clash probes only in functions whose frames exceed a page,
    # and Korvalo has none; for that line the compiler's record of its options has to show it.
    while IFS= read -r line; do
        case $line in
        "$program:" | *": yes" | *": yes "*) ;;
        *"Control flow integrity: no, not found! (ignored)") ;;
        *"Stack clash protection: unknown, no -fstack-clash-protection instructions found")
            producers=$(readelf --debug-dump=info --dwarf-depth=1 "$built_program" |
                sed -n 's/.*DW_AT_producer *: (.*): \(GNU C.*\)/\1/p')
            [ -n "$producers" ] || fail "no compiler record in $built_program"
            ! grep -v -e '-fstack-clash-protection' <<<"$producers" ||
                fail "the units above were built without -fstack-clash-protection"
            echo "PASS: all $(wc -l <<<"$producers") compiled units of $built_program" \
                "have -fstack-clash-protection"
            ;;
        *) fail "hardening-check: $line" ;;
        esac
    done <<<"$check_output"
    check_cet_claim "$program"
    build_id() {
        readelf --notes "$1" | sed -n 's/^ *Build ID: //p'
    }
    [ "$(build_id "$program")" = "$(build_id "$built_program")" ] ||
        fail "$program is not the build of $built_program"
    readelf --dynamic "$program" | grep -E 'RPATH|RUNPATH' && fail "$program has a run path"
    readelf --section-headers "$program" | grep -F '.comment' &&
        fail "$program has a .comment section"
    echo "PASS: $program has no RPATH, RUNPATH or .comment section"
}
check_binary "$root/usr/bin/korvalo"

echo "== release data"
# Version and date come from the project and NEWS, the one place a release is written down.
changelog_version=$(zcat "$root/usr/share/doc/korvalo/changelog.gz" | head -1 |
    sed -n 's/^korvalo (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
    fail "the changelog's newest entry is $changelog_version, the package is $version"
grep -q "<release version=\"$version\" date=\"$news_date\">" \
    "$root/usr/share/metainfo/$desktop_id.metainfo.xml" ||
    fail "the metainfo has no <release> for $version of $news_date"
th=$(zcat "$root/usr/share/man/man1/korvalo.1.gz" | head -1)
[ "$th" = ".TH KORVALO 1 $news_date \"Korvalo $version\" \"User Commands\"" ] ||
    fail "the manual page's title line is $th"
echo "PASS: changelog, metainfo and manual page are of $version, $news_date"

# apt resolves the dependencies against the machine's package lists and changes nothing.
check "apt-get install --simulate" apt-get install --simulate -q "$deb" ||
    fail "apt cannot install the package"
grep -Eq '^Inst korvalo |^korvalo is already the newest version' <<<"$check_output" ||
    fail "apt's simulation does not install korvalo"
ldd "$root/usr/bin/korvalo" | grep 'not found' && fail "the packaged program misses libraries"

echo "== starting the program from the unpacked package"
# -noreset: the server would reset when the main window's program ends and could refuse the
# compact window's, started right after.
data_dirs=$root/usr/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
PATH=$root/usr/bin:$PATH XDG_DATA_DIRS=$data_dirs timeout 120 \
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" --windows "$source_dir" "$root" ||
    fail "the packaged program did not show its windows"
echo "PASS: the package builds, validates and starts without being installed"

if [ "${KORVALO_TEST_INSTALL:-0}" != 1 ]; then
    echo "(KORVALO_TEST_INSTALL=1 also installs the package, starts it and removes it again)"
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo=(sudo -n)
    else
        echo "SKIP: installing the package needs root or passwordless sudo"
        exit $skip
    fi
fi
status=$(dpkg-query -W -f='${db:Status-Status}' korvalo 2>/dev/null)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
    echo "SKIP: a korvalo package is on this machine ($status); the install test leaves it alone"
    exit $skip
fi

echo "== installing the package"
installed_here=1
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q \
    -o DPkg::Lock::Timeout=120 "$deb" || fail "apt-get could not install $deb"
ldd /usr/bin/korvalo | grep 'not found' && fail "the installed program misses libraries"
for path in "${expected[@]}"; do
    [ -f "/$path" ] || fail "/$path is not installed"
done
check_binary /usr/bin/korvalo

echo "== starting the installed program"
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" --windows "$source_dir" / ||
    fail "the installed program did not show its windows"

echo "PASS: the package installs and starts; removing it"
