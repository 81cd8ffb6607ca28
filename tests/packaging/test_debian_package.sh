#!/bin/sh
# test_debian_package.sh <build directory> <tool>...: makes the Debian packages with CPack,
# numbora and numbora-tools (which holds the tools named), and checks them as a distribution would: their files, names, versions and
# dependencies, lintian with no error and no warning; then installs both packages' contents
# into a fresh prefix and checks the manual pages, the desktop entry, the AppStream metainfo
# and that the programs answer --version and --help without a display.
#
# What the programs load depends on the build: a sanitized build needs the sanitizers'
# run-time libraries, and an optimised one may leave out a library whose code no kept function
# calls (libmspack, used only by the installer's code). So the expected dependencies are not a
# fixed list but read from each package's programs' NEEDED entries, each library mapped to the
# package that holds it. This makes the check the same in every build type; .ci/run still runs
# it once on a Release build as well, the build a distribution makes.
set -eu
build=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
. "$here/package_files.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null 2>"$out/cpack.txt" ||
    fail "cpack: $(cat "$out/cpack.txt")"
[ -f "$out/numbora_2.0_amd64.deb" ] || fail "no package numbora_2.0_amd64.deb was made"
[ -f "$out/numbora-tools_2.0_amd64.deb" ] || fail "no package numbora-tools_2.0_amd64.deb was made"
[ "$(ls "$out"/*.deb | wc -l)" -eq 2 ] || fail "more packages than numbora and numbora-tools"

# depends_of <deb>: the names of the packages it depends on, one a line, sorted.
depends_of() {
    dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//; /^$/d' | LC_ALL=C sort -u
}

# needed_packages <root>: the packages holding the libraries that the ELF files under <root>
# name as NEEDED, found where the dynamic loader finds them; one a line, sorted.
needed_packages() {
    find "$1" -type f -exec sh -c \
        '[ "$(head -c 4 "$1" | od -An -c | tr -d " ")" = 177ELF ] && echo "$1"' sh {} \; \
        > "$out/elf.txt"
    : > "$out/needed.txt"
    while read -r file; do
        objdump -p "$file" | awk '$1 == "NEEDED" { print $2 }' > "$out/sonames.txt"
        while read -r soname; do
            path=$(ldd "$file" | awk -v name="$soname" '$1 == name && $2 == "=>" { print $3 }')
            [ -n "$path" ] || fail "${file#"$1"} needs $soname, which is not found"
            owner=
            for candidate in "$path" "/usr$path" "${path#/usr}" "$(readlink -f "$path")"; do
                owner=$(dpkg-query -S "$candidate" 2>/dev/null | sed -n '1s/[:,].*//p')
                [ -z "$owner" ] || break
            done
            [ -n "$owner" ] || fail "no installed package holds $path ($soname)"
            echo "$owner" >> "$out/needed.txt"
        done < "$out/sonames.txt"
    done < "$out/elf.txt"
    LC_ALL=C sort -u "$out/needed.txt"
}

mkdir "$out/root"
for package in numbora numbora-tools; do
    deb="$out/${package}_2.0_amd64.deb"
    [ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "$deb is not named $package"
    [ "$(dpkg-deb -f "$deb" Version)" = 2.0 ] || fail "$package's version is not 2.0"
    dpkg-deb -f "$deb" Description | awk -v p="$package" \
        'length($0) > 80 { print "FAILED: a description line of " p " is longer than 80: " $0; bad = 1 }
         END { exit bad }' >&2 || exit 1

    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort \
        > "$out/$package.found"
    files_of "$package" "$@" > "$out/$package.expected"
    diff -u "$out/$package.expected" "$out/$package.found" || fail "$package's files differ"

    mkdir "$out/$package"
    dpkg-deb -x "$deb" "$out/$package"
    dpkg-deb -x "$deb" "$out/root"
    needed_packages "$out/$package" > "$out/$package.needed"
    [ -s "$out/$package.needed" ] || fail "$package holds no program that loads a library"
    echo "$package Depends: $(dpkg-deb -f "$deb" Depends)"
    depends_of "$deb" > "$out/$package.depends"
    diff -u "$out/$package.needed" "$out/$package.depends" ||
        fail "$package's dependencies are not the packages of the libraries its programs load"
done
# The tools share no file with the program: neither package needs the other, and the
# back-test's Qt Charts stays out of numbora.
! grep -qx 'libqt6charts6' "$out/numbora.depends" || fail "numbora depends on Qt Charts"
! grep -qx 'numbora' "$out/numbora-tools.depends" || fail "numbora-tools depends on numbora"

# Lintian, as a distribution runs it: no error and no warning (information is allowed).
lintian --fail-on none "$out"/*.deb > "$out/lintian.txt" 2>/dev/null || fail "lintian did not run"
! grep -E '^[EW]: ' "$out/lintian.txt" || fail "lintian: errors or warnings above"

# Every program has a manual page with the usual sections, and man reads each without a
# warning, as lintian's own check does.
root=$out/root
for program in "$root"/usr/bin/*; do
    name=$(basename "$program")
    page=$root/usr/share/man/man1/$name.1.gz
    [ -f "$page" ] || fail "$name has no manual page"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES; do
        zcat "$page" | grep -qx ".SH $section" || fail "the manual page of $name has no $section"
    done
    said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man -l $page"
    [ -z "$said" ] || fail "man -l on the page of $name: $said"
done
for page in "$root"/usr/share/man/man1/*; do
    [ -x "$root/usr/bin/$(basename "$page" .1.gz)" ] || fail "$page has no program"
done

said=$(desktop-file-validate "$root/usr/share/applications/org.numbora.Numbora.desktop" 2>&1) ||
    fail "desktop-file-validate: $said"
[ -z "$said" ] || fail "desktop-file-validate: $said"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.numbora.Numbora.metainfo.xml" \
    >/dev/null || fail "appstreamcli validate"

# Without a display: --version and --help answer and end with 0; an unknown option gives the
# usage on stderr and 2.
for program in numbora numbora-help; do
    run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" "$@"; }
    version=$(run --version) || fail "$program --version ended with $?"
    [ "$version" = "$program 2.0" ] || fail "$program --version printed: $version"
    run --help | head -1 | grep -q "^Usage: $program " || fail "$program --help"
    status=0
    run --no-such-option > "$out/stdout.txt" 2> "$out/stderr.txt" || status=$?
    [ "$status" -eq 2 ] || fail "$program --no-such-option ended with $status"
    [ ! -s "$out/stdout.txt" ] && grep -q "Usage: $program " "$out/stderr.txt" ||
        fail "$program --no-such-option did not give the usage on stderr alone"
done
echo "packaged as expected"
