#!/bin/sh
# The Debian package as a user's apt and desktop would take it: check-package.sh BUILD_DIR.
# It carries the program with the dependencies read off the binary (GLUT, GLEW, GLU, GL,
# Xlib), not a hand-kept list; lintian finds no error or warning in it; its menu entry passes
# desktop-file-validate and names an icon the package installs in the hicolor theme.
set -eu
cd "$1"
rm -rf fountain_*.deb package-contents
cpack -G DEB >/dev/null 2>&1
deb=$(ls fountain_*.deb)
dpkg-deb -c "$deb" | grep -q ' ./usr/bin/fountain$'
depends=$(dpkg-deb -f "$deb" Depends)
for library in libglut3.12 libglew2.2 libglu1-mesa libgl1 libx11-6; do
    if ! echo "$depends" | grep -Eq "(^|[ ,|])$library( |,|\$)"; then
        echo "no $library in: $depends" >&2
        exit 1
    fi
done
# lintian warns that it runs as root, on stderr; its findings go to stdout.
lintian --fail-on error,warning "$deb" 2>/dev/null
dpkg-deb -x "$deb" package-contents
desktop-file-validate package-contents/usr/share/applications/fountain.desktop
icon=$(sed -n 's/^Icon=//p' package-contents/usr/share/applications/fountain.desktop)
for size in 16 32 48 64 128 256; do
    test -s "package-contents/usr/share/icons/hicolor/${size}x$size/apps/$icon.png"
done
test -s package-contents/usr/share/man/man1/fountain.1.gz
