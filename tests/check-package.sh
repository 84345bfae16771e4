#!/bin/sh
# The Debian package as a user's apt and desktop would take it: check-package.sh BUILD_DIR.
# It carries the program with the dependencies read off the binary (GLUT, GLEW, GLU, GL,
# Xlib, and SDL for the Wayland window), not a hand-kept list, and both window layers; lintian finds no error or warning in it; its menu entry passes
# desktop-file-validate and names an icon the package installs in the hicolor theme; its
# AppStream metadata, which software centres list it by, passes appstreamcli's validation and
# is named, with the menu entry it launches, by the program's AppStream id.
set -eu
cd "$1"
rm -rf fountain_*.deb package-contents
cpack -G DEB >/dev/null 2>&1
deb=$(ls fountain_*.deb)
dpkg-deb -c "$deb" | grep -q ' ./usr/bin/fountain$'
depends=$(dpkg-deb -f "$deb" Depends)
for library in libglut3.12 libglew2.2 libglu1-mesa libgl1 libx11-6 libsdl2-2.0-0 \
    libwayland-client0 libegl-mesa0 libdecor-0-plugin-1-cairo; do
    if ! echo "$depends" | grep -Eq "(^|[ ,|])$library( |,|\$)"; then
        echo "no $library in: $depends" >&2
        exit 1
    fi
done
# lintian warns that it runs as root, on stderr; its findings go to stdout.
lintian --fail-on error,warning "$deb" 2>/dev/null
dpkg-deb -x "$deb" package-contents
metainfo=$(ls package-contents/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null ||
    appstreamcli validate --no-net --pedantic "$metainfo" >&2
# The installed tree as a software centre reads it: the metadata, the entry and its icon.
appstreamcli validate-tree --no-net package-contents >/dev/null
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$metainfo" = "package-contents/usr/share/metainfo/$id.metainfo.xml" ]
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
entry=package-contents/usr/share/applications/$id.desktop
desktop-file-validate "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 32 48 64 128 256; do
    test -s "package-contents/usr/share/icons/hicolor/${size}x$size/apps/$icon.png"
done
test -s package-contents/usr/share/man/man1/fountain.1.gz
