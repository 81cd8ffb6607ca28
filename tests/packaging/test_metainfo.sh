#!/bin/sh
# test_metainfo.sh <source directory>: the AppStream metainfo says what the project says
# elsewhere: the licence of LICENSE, the version of the build and the Debian changelog, the
# README's screenshots by their path in the repository; and appstreamcli accepts it.
set -eu
source=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
metainfo=$source/packaging/org.numbora.Numbora.metainfo.xml

head -1 "$source/LICENSE" | grep -qx 'MIT License' || fail "LICENSE is not the MIT licence"
grep -qx 'Copyright (c) [0-9]* the Numbora authors' "$source/LICENSE" ||
    fail "LICENSE does not name the Numbora authors"
version=$(sed -n 's/^project(Numbora VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[ "$(dpkg-parsechangelog -l "$source/packaging/debian/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's last version is not $version"

python3 - "$metainfo" "$source" "$version" <<'PYTHON' || fail "the metainfo above"
import os, re, sys, xml.etree.ElementTree as tree
metainfo, source, version = sys.argv[1:]
root = tree.parse(metainfo).getroot()
problems = []
def expect(condition, problem):
    if not condition:
        problems.append(problem)
expect(root.findtext("project_license") == "MIT", "project_license is not MIT")
homepage = root.findtext("url[@type='homepage']") or ""
expect(homepage.startswith("https://"), "no https homepage")
expect(root.find("content_rating[@type='oars-1.1']") is not None, "no OARS content rating")
releases = [r.get("version") for r in root.iter("release")]
expect(releases[:1] == [version], "the newest release is not " + version)
readme = open(os.path.join(source, "README.md"), encoding="utf-8").read()
shown = re.findall(r"\((docs/[^)]+\.png)\)", readme)
images = [i.text for i in root.iter("image")]
expect(images, "no screenshots")
expect(root.find("screenshots/screenshot[@type='default']") is not None, "no default screenshot")
for image in images:
    path = image[len(homepage):] if image.startswith(homepage) else None
    expect(path is not None, image + " is not under " + homepage)
    if path is not None:
        expect(os.path.isfile(os.path.join(source, path)), path + " is not in the repository")
        expect(path in shown, path + " is not a screenshot of the README")
expect(shown and homepage + shown[0] in images, "the README's first screenshot is not in the metainfo")
for problem in problems:
    print("FAILED:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PYTHON
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli validate"
echo "metainfo as expected"
