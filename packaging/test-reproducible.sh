#!/usr/bin/env bash
# Builds the package of this tree's last commit twice, from two checkouts whose files have
# different modification times, each in a build directory of its own with the first build's
# settings, and checks that both packages are the same bytes and are dated by the last commit
# (by NEWS's newest release outside a git checkout), as SOURCE_DATE_EPOCH asks. Outside a git
# checkout the two trees are copies of the source tree.
# The checkouts and their builds stay in <build dir>/reproducible, so later runs of the first
# rebuild only what changed; the second is built afresh, since its files, dated back, would
# look older than what an earlier run built from them.
# Usage: test-reproducible.sh <build dir> <source dir>
set -uo pipefail

build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
work=$build_dir/reproducible
out=$work/packages
started=$SECONDS

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

quietly() {
    local log=$out/command.log
    "$@" >"$log" 2>&1 || {
        cat "$log"
        fail "$* failed"
    }
}

rm -rf "$out"
mkdir -p "$out"

# The first build's settings, so the two differ only in where they are built.
names='KORVALO_[A-Z_]+|CMAKE_BUILD_TYPE|CMAKE_CXX_COMPILER|CMAKE_CXX_FLAGS[A-Z_]*'
names+='|CMAKE_[A-Z_]*LINKER_FLAGS[A-Z_]*|CMAKE_INSTALL_PREFIX|CMAKE_MAKE_PROGRAM'
settings=()
while IFS= read -r entry; do
    settings+=("-D$entry")
done < <(grep -E "^($names):[A-Z]+=" "$build_dir/CMakeCache.txt" | grep -v ':INTERNAL=')
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build_dir/CMakeCache.txt")

# checkout <dir>: the source's last commit in <dir>, or a copy of the source tree outside git.
commit=$(git -C "$source_dir" rev-parse HEAD 2>/dev/null)
checkout() {
    if [ -n "$commit" ]; then
        [ -d "$1/.git" ] || quietly git init -q "$1"
        quietly git -C "$1" fetch -q --no-tags "$source_dir" "$commit"
        quietly git -C "$1" checkout -q --force --detach "$commit"
        quietly git -C "$1" clean -q -d -x --force
    else
        rm -rf "$1"
        mkdir -p "$1"
        (cd "$source_dir" && tar -c --exclude="./${build_dir#"$source_dir"/}" .) |
            tar -x -C "$1" || fail "cannot copy $source_dir"
    fi
}
[ -z "$commit" ] || [ -z "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ] ||
    echo "note: changes not committed in $source_dir are not in the packages"

for tree in first second; do
    checkout "$work/$tree-tree"
    if [ $tree = second ]; then
        rm -rf "$work/$tree-build"
        # Files a few years older than the first checkout's, the way a checkout made at
        # another time has them.
        find "$work/$tree-tree" -path "$work/$tree-tree/.git" -prune -o -print0 |
            xargs -0 touch -h -d '2001-02-03 04:05:06 UTC' || fail "cannot date the second tree"
    fi
    echo "== $tree build in $work/$tree-build"
    quietly cmake -S "$work/$tree-tree" -B "$work/$tree-build" -G "$generator" \
        -DBUILD_TESTING=OFF "${settings[@]}"
    # What the package holds: the program and the generated desktop files.
    quietly cmake --build "$work/$tree-build" --target korvalo korvalo_desktop_files
    echo "built in $((SECONDS - started)) s"
    quietly cpack --config "$work/$tree-build/CPackConfig.cmake" -G DEB -B "$out/$tree"
    debs=("$out/$tree"/korvalo_*.deb)
    [ -f "${debs[0]}" ] || fail "cpack made no package in $out/$tree"
    declare "deb_$tree=${debs[0]}"
done

if [ -n "${SOURCE_DATE_EPOCH-}" ]; then
    epoch=$SOURCE_DATE_EPOCH origin="SOURCE_DATE_EPOCH"
elif epoch=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) && [ -n "$epoch" ]; then
    origin="the last commit"
else
    news_date=$(sed -n 's/^Korvalo [^ ]* (\([0-9-]*\))$/\1/p' "$source_dir/NEWS" | head -1)
    epoch=$(date -u -d "$news_date" +%s) origin="NEWS ($news_date)"
fi
stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
echo "SOURCE_DATE_EPOCH=$epoch from $origin: $stamp UTC"
undated=$(dpkg-deb --fsys-tarfile "$deb_first" | TZ=UTC tar -tv --full-time |
    awk -v stamp="$stamp" '$4 " " $5 != stamp { print }')
[ -z "$undated" ] || fail "files not dated $stamp:
$undated"

echo "$(sha256sum "$deb_first" | cut -d' ' -f1)  first tree"
echo "$(sha256sum "$deb_second" | cut -d' ' -f1)  second tree"
if cmp "$deb_first" "$deb_second"; then
    echo "PASS: both builds give the same package, byte for byte ($((SECONDS - started)) s)"
    exit 0
fi

# Where they differ, as far as dpkg and binutils can tell.
for part in --info --contents; do
    diff -u <(dpkg-deb $part "$deb_first") <(dpkg-deb $part "$deb_second") |
        sed "s|$out/||g"
done
mkdir -p "$out/first/x" "$out/second/x"
dpkg-deb -R "$deb_first" "$out/first/x"
dpkg-deb -R "$deb_second" "$out/second/x"
diff -r "$out/first/x" "$out/second/x"
if ! cmp -s "$out/first/x/usr/bin/korvalo" "$out/second/x/usr/bin/korvalo"; then
    echo "sections of usr/bin/korvalo that differ:"
    for section in $(readelf -SW "$out/first/x/usr/bin/korvalo" |
        sed -n 's/^ *\[ *[0-9]*\] \(\.[^ ]*\).*/\1/p'); do
        for tree in first second; do
            objcopy --dump-section "$section=$out/$tree/section" \
                "$out/$tree/x/usr/bin/korvalo" "$out/$tree/scratch" 2>/dev/null
        done
        cmp -s "$out/first/section" "$out/second/section" || echo "  $section"
    done
    echo "(a build directory made before moc included headers by include-path name needs" \
        "its *_autogen directories removed)"
fi
fail "the two builds give different packages; both are kept in $out"
