#!/bin/sh
# test_debian_package.sh <build directory>: makes the Debian package with CPack and checks
# its files and that its dependencies, found by dpkg-shlibdeps, name the distribution's Qt
# and library packages.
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

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libsndfile1 \
    libc6 libstdc++6; do
    echo "$names" | grep -Fqx "$package" || fail "no dependency on $package"
done
# The LZ expansion is the installer's alone; the packaged programs do not link it.
echo "$names" | grep -Fqx libmspack0 && fail "a dependency on libmspack0"
[ "$(dpkg-deb -f "$deb" Package)" = numbora ] || fail "the package is not named numbora"
[ "$(dpkg-deb -f "$deb" Version)" = 2.0 ] || fail "the package's version is not 2.0"
