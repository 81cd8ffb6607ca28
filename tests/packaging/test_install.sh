#!/bin/sh
# test_install.sh <build directory> <tool>...: installs the build under a fresh prefix and
# checks that exactly the expected files are there (the program's and those of the tools
# named), the programs executable, each icon of its size, and that desktop-file-validate
# and appstreamcli accept what was installed.
set -eu
build=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
. "$here/package_files.sh"

cmake --install "$build" --prefix "$root/usr" >/dev/null
(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) > "$root/found.txt"
{ files_of numbora; files_of numbora-tools "$@"; } | LC_ALL=C sort > "$root/expected.txt"
sed -i '/^found.txt$/d;/^expected.txt$/d' "$root/found.txt"
diff -u "$root/expected.txt" "$root/found.txt" || fail "the installed files differ"

for program in "$root"/usr/bin/*; do
    [ -x "$program" ] || fail "$program is not executable"
done
# A PNG's width and height are the big-endian words at bytes 16 and 20.
for icon in "$root"/usr/share/icons/hicolor/*/apps/org.numbora.Numbora.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    set -- $(od -An -tu1 -j16 -N8 "$icon")
    width=$(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 ))
    height=$(( ($5 << 24) | ($6 << 16) | ($7 << 8) | $8 ))
    [ "${width}x${height}" = "$size" ] || fail "the $size icon is ${width}x${height}"
done
[ -s "$root/usr/share/numbora/NUMBORA.HLP" ] || fail "the help bundle is empty"

said=$(desktop-file-validate "$root/usr/share/applications/org.numbora.Numbora.desktop" 2>&1) ||
    fail "desktop-file-validate: $said"
[ -z "$said" ] || fail "desktop-file-validate: $said"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.numbora.Numbora.metainfo.xml" ||
    fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
echo "installed as expected"
