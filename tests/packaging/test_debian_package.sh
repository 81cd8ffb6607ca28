#!/bin/sh
# test_debian_package.sh <build directory>: makes the Debian package with CPack and checks its
# files, its name and version, and that its dependencies are exactly the distribution's
# packages that hold the shared libraries its programs load.
#
# What the programs load depends on the build: a sanitized build needs the sanitizer run-time
# libraries, and an optimised one may leave out a library whose code no kept function calls
# (libmspack, used only by the installer's code). So the expected dependencies are not a fixed
# list but read from the packaged programs' NEEDED entries, each library mapped to the package
# that holds it. This makes the check the same in every build type; .ci/run still runs it
# once on a Release build as well, the build a distribution makes.
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null || fail "cpack"
set -- "$out"/numbora_*.deb
[ -f "$1" ] || fail "no package was made"
deb=$1

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort \
    > "$out/found.txt"
LC_ALL=C sort "$here/installed_files.txt" | diff -u - "$out/found.txt" ||
    fail "the package's files differ"
[ "$(dpkg-deb -f "$deb" Package)" = numbora ] || fail "the package is not named numbora"
[ "$(dpkg-deb -f "$deb" Version)" = 2.0 ] || fail "the package's version is not 2.0"

# The packages holding the libraries that the package's ELF files name as NEEDED, found
# where the dynamic loader finds them.
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
find "$out/root" -type f -exec sh -c \
    '[ "$(head -c 4 "$1" | od -An -c | tr -d " ")" = 177ELF ] && echo "$1"' sh {} \; \
    > "$out/elf.txt"
: > "$out/needed.txt"
while read -r file; do
    objdump -p "$file" | awk '$1 == "NEEDED" { print $2 }' > "$out/sonames.txt"
    while read -r soname; do
        path=$(ldd "$file" | awk -v name="$soname" '$1 == name && $2 == "=>" { print $3 }')
        [ -n "$path" ] || fail "${file#"$out/root"} needs $soname, which is not found"
        owner=
        for candidate in "$path" "/usr$path" "${path#/usr}" "$(readlink -f "$path")"; do
            owner=$(dpkg-query -S "$candidate" 2>/dev/null | sed -n '1s/[:,].*//p')
            [ -z "$owner" ] || break
        done
        [ -n "$owner" ] || fail "no installed package holds $path ($soname)"
        echo "$owner" >> "$out/needed.txt"
    done < "$out/sonames.txt"
done < "$out/elf.txt"
LC_ALL=C sort -u "$out/needed.txt" > "$out/expected-depends.txt"
[ -s "$out/expected-depends.txt" ] || fail "the package holds no program that loads a library"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//; /^$/d' | LC_ALL=C sort -u \
    > "$out/depends.txt"
diff -u "$out/expected-depends.txt" "$out/depends.txt" ||
    fail "the dependencies are not the packages of the libraries the programs load"
