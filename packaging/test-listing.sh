#!/usr/bin/env bash
# Makes the listing, the Debian changelog and the manual page from NEWS the way the build
# does, once without and once with the home page, bug tracker and screenshot addresses, and
# checks them with the validators and against what the software centres look for. Then runs
# the generator on NEWS files with several releases and with mistakes, and checks the
# desktop entry's search words.
# Usage: test-listing.sh <source dir> <work dir> <project version>
set -uo pipefail

source_dir=$1
work_dir=$2
version=$3
generator=$source_dir/packaging/generate.cmake
metainfo_name=org.korvalo.Korvalo.metainfo.xml
maintainer="Korvalo developers <bugs@korvalo.invalid>"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# generate <output dir> <NEWS> <version> [-D<setting>=<value>...]
generate() {
    local out=$1 news=$2 wanted=$3
    shift 3
    rm -rf "$out"
    cmake -DNEWS="$news" -DVERSION="$wanted" -DOUTPUT_DIR="$out" -DMAINTAINER="$maintainer" \
        "$@" -P "$generator"
}

# AppStream 0.16 in Debian 12 knows neither of these; both are what the software centres
# want: the reverse-DNS id with a capital (the desktop file keeps that name) and the
# <developer> element of AppStream 1.0, which replaces the deprecated <developer_name>.
appstream_accepted='^P: [^ ]*: cid-contains-uppercase-letter |^I: [^ ]*: unknown-tag developer$'

# Prints appstreamcli's verdict; fails on anything but the accepted notes above.
validate_metainfo() {
    local file=$1 output rc
    output=$(appstreamcli validate --pedantic --no-net "$file" 2>&1)
    rc=$?
    echo "$ appstreamcli validate --pedantic --no-net $(basename "$file")"
    echo "$output"
    [ $rc -eq 0 ] || fail "appstreamcli rejects $file"
    local unexpected
    unexpected=$(grep -E '^[EWIP]: ' <<<"$output" | grep -Ev "$appstream_accepted")
    [ -z "$unexpected" ] || fail "appstreamcli reports more than the accepted notes: $unexpected"
}

news_date=$(sed -n "s/^Korvalo $version (\([0-9-]*\))\$/\1/p" "$source_dir/NEWS" | head -1)
[ -n "$news_date" ] || fail "NEWS has no entry for $version"

# What the listing must hold, as the software centres read it. Arguments: metainfo, version,
# release date, home page, bug tracker, screenshot base (empty: must be left out).
check_listing() {
    python3 - "$@" "$source_dir/docs" <<'EOF'
import struct, sys, xml.etree.ElementTree as ET
path, version, date, homepage, bugtracker, shots, docs = sys.argv[1:]
root = ET.parse(path).getroot()
problems = []
def check(ok, what):
    if not ok:
        problems.append(what)

summary = root.findtext('summary')
check(summary and len(summary) <= 35, f'summary "{summary}" is longer than 35 characters')
# The languages the program ships: the listing speaks each of them too.
lang = '{http://www.w3.org/XML/1998/namespace}lang'
for code in ('de', 'es', 'fr', 'pl', 'ru'):
    for tag in ('name', 'summary'):
        found = [e.text for e in root.findall(tag) if e.get(lang) == code]
        check(found and found[0], f'no {tag} in {code}')
        if tag == 'summary' and found:
            check(len(found[0]) <= 35, f'the {code} summary "{found[0]}" is too long')
    paragraphs = [e for e in root.iter() if e.tag in ('p', 'li') and e.get(lang) == code]
    english = [e for e in root.find('description').iter() if e.tag in ('p', 'li')
               and e.get(lang) is None]
    check(len(paragraphs) == len(english),
          f'{code}: {len(paragraphs)} of {len(english)} description paragraphs translated')
check(root.find('developer_name') is None, 'the deprecated <developer_name> is still there')
developer = root.find('developer')
check(developer is not None and developer.get('id') and developer.findtext('name'),
      '<developer id=...><name> is missing')
colours = {c.get('scheme_preference'): c.text for c in root.findall('branding/color')
           if c.get('type') == 'primary'}
check(set(colours) == {'light', 'dark'}, f'branding needs a light and a dark colour: {colours}')
rating = root.find('content_rating')
check(rating is not None and rating.get('type') == 'oars-1.1'
      and rating.find('content_attribute[@id="money-advertising"]') is not None,
      'the content rating does not declare the partner logo\'s advertising')

releases = root.findall('releases/release')
check(releases and releases[0].get('version') == version and releases[0].get('date') == date,
      f'the newest release is not {version} of {date}')
for release in releases:
    check(release.findall('description/ul/li') or release.findall('description/p'),
          f'release {release.get("version")} has no notes')

urls = {u.get('type'): u.text for u in root.findall('url')}
expected = {t: u for t, u in (('homepage', homepage), ('bugtracker', bugtracker)) if u}
check(urls == expected, f'<url> tags {urls}, expected {expected}')
check('.invalid' not in open(path).read(), 'the listing still names a .invalid address')

screenshots = root.findall('screenshots/screenshot')
if not shots:
    check(not screenshots, 'screenshots listed although no address was set')
else:
    names = [s.find('image').text.rsplit('/', 1)[-1] for s in screenshots]
    check(names == ['main-window.png', 'stock-chart.png', 'stepping-decoder.png',
                    'compact-window.png', 'main-window-dark.png'],
          f'screenshots are {names}')
    check(screenshots[0].get('type') == 'default', 'the main window is not the default')
    for shot in screenshots:
        image = shot.find('image')
        name = image.text.rsplit('/', 1)[-1]
        check(image.text == shots.rstrip('/') + '/' + name, f'{image.text} is not under {shots}')
        check(shot.findtext('caption'), f'{name} has no caption')
        try:
            with open(f'{docs}/{name}', 'rb') as png:
                width, height = struct.unpack('>II', png.read(24)[16:24])
        except FileNotFoundError:
            print(f'note: docs/{name} is not in the tree, its size is not checked')
            continue
        check((image.get('width'), image.get('height')) == (str(width), str(height)),
              f'{name} is {width}x{height}, the listing says '
              f'{image.get("width")}x{image.get("height")}')
for problem in problems:
    print(f'FAIL: {path}: {problem}', file=sys.stderr)
sys.exit(1 if problems else 0)
EOF
}

# The two ways a listing is built: without any address, and with all three.
site=https://example.org/korvalo
configurations=(
    "without addresses|||"
    "with addresses|$site/|$site/issues|$site/docs/"
)
for configuration in "${configurations[@]}"; do
    IFS='|' read -r name homepage bugtracker shots <<<"$configuration"
    echo "== $name"
    out=$work_dir/${name// /-}
    generate "$out" "$source_dir/NEWS" "$version" -DHOMEPAGE_URL="$homepage" \
        -DBUGTRACKER_URL="$bugtracker" -DSCREENSHOT_BASE_URL="$shots" ||
        { fail "$name: the generator failed"; continue; }
    validate_metainfo "$out/$metainfo_name"
    check_listing "$out/$metainfo_name" "$version" "$news_date" "$homepage" "$bugtracker" \
        "$shots" || fail "$name: the listing is not what the software centres want"

    th=$(head -1 "$out/korvalo.1")
    [ "$th" = ".TH KORVALO 1 $news_date \"Korvalo $version\" \"User Commands\"" ] ||
        fail "$name: the manual page's title line is $th"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$out/korvalo.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$name: the manual page has warnings: $warnings"
    if [ -n "$homepage" ]; then
        grep -qxF "The project's home page: $homepage" "$out/korvalo.1" ||
            fail "$name: the manual page does not name the home page"
    else
        ! grep -q 'SEE ALSO\|home page' "$out/korvalo.1" ||
            fail "$name: the manual page refers to a home page it does not have"
    fi
    [ "$(dpkg-parsechangelog -l "$out/changelog" -S Version 2>&1)" = "$version" ] ||
        fail "$name: the Debian changelog's newest entry is not $version"
done

echo "== NEWS with two releases"
news=$work_dir/NEWS.two
cat >"$news" <<EOF
Korvalo 0.2.0 (2027-03-01)

* Faster start & <fewer> surprises.
* A second note that runs on
  to a second line.

Korvalo 0.1.0 (2026-12-13)

* First release.
EOF
out=$work_dir/two-releases
if generate "$out" "$news" 0.2.0; then
    validate_metainfo "$out/$metainfo_name"
    check_listing "$out/$metainfo_name" 0.2.0 2027-03-01 "" "" "" ||
        fail "two releases: the listing is wrong"
    releases=$(python3 -c '
import sys, xml.etree.ElementTree as ET
for r in ET.parse(sys.argv[1]).getroot().findall("releases/release"):
    print(r.get("version"), r.get("date"), "|".join(li.text for li in r.iter("li")))
' "$out/$metainfo_name")
    expected="0.2.0 2027-03-01 Faster start & <fewer> surprises.|A second note that runs on"
    expected+=" to a second line.
0.1.0 2026-12-13 First release."
    [ "$releases" = "$expected" ] || fail "two releases: the metainfo holds $releases"
    changes=$(dpkg-parsechangelog -l "$out/changelog" --format rfc822 --all 2>&1 |
        sed -n 's/^\(Version\|Date\): //p')
    expected="0.2.0
Mon, 01 Mar 2027 12:00:00 +0000
0.1.0
Sun, 13 Dec 2026 12:00:00 +0000"
    [ "$changes" = "$expected" ] || fail "two releases: the Debian changelog holds $changes"
    grep -qx '    to a second line.' "$out/changelog" ||
        fail "two releases: the Debian changelog lost the note's second line"
else
    fail "two releases: the generator failed"
fi

# refuse <case> <words the message must contain> <NEWS, with \n for line breaks>:
# NEWS that must stop the build.
refuse() {
    local name=$1 words=$2 output
    printf '%b\n' "$3" >"$work_dir/NEWS.bad"
    if output=$(generate "$work_dir/bad" "$work_dir/NEWS.bad" 0.1.0 2>&1); then
        fail "NEWS with $name: the generator accepted it"
    elif ! tr -s ' \n' '  ' <<<"$output" | grep -qF "$words"; then
        fail "NEWS with $name: the message does not say \"$words\": $output"
    else
        echo "PASS: NEWS with $name is refused"
    fi
}
refuse "no entry for the version" "must start with the entry for version 0.1.0" \
    'Korvalo 0.0.9 (2026-11-01)\n\n* Earlier.'
refuse "an entry without notes" "has no notes" \
    'Korvalo 0.1.0 (2026-12-13)\n\nKorvalo 0.0.9 (2026-11-01)\n\n* Earlier.'
refuse "the older entry first" "newest first" \
    'Korvalo 0.1.0 (2026-11-01)\n\n* New.\n\nKorvalo 0.0.9 (2026-12-13)\n\n* Old.'
refuse "a version twice" "a second entry for 0.1.0" \
    'Korvalo 0.1.0 (2026-12-13)\n\n* New.\n\nKorvalo 0.1.0 (2026-11-01)\n\n* Old.'
refuse "stray text" "not a \"Korvalo <version> (<yyyy-mm-dd>)\" line" \
    'Korvalo 0.1.0 (2026-12-13)\n\nNo bullet here.'
refuse "a line too long for the changelog" "longer than 76 characters" \
    "Korvalo 0.1.0 (2026-12-13)\n\n* $(printf 'x%.0s' {1..80})"

echo "== desktop entry"
desktop=$source_dir/packaging/org.korvalo.Korvalo.desktop
grep -qx 'StartupNotify=true' "$desktop" || fail "the desktop entry has no StartupNotify=true"
for language in de es fr pl ru; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" ||
            fail "the desktop entry has no $key in $language"
    done
done
keywords=";$(sed -n 's/^Keywords=//p' "$desktop")"
for word in overclock FSB multiplier CPU Athlon; do
    [[ $keywords == *";$word;"* ]] || fail "the desktop entry's keywords lack $word"
done

[ $failures -eq 0 ] || exit 1
echo "PASS: the listing, changelog and manual page are right with and without addresses"
