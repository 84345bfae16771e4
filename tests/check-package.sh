#!/bin/sh
# The Debian package carries the program with the dependencies read off the binary (GLUT, GLEW,
# GLU, GL, Xlib), not a hand-kept list: check-package.sh BUILD_DIR.
set -eu
cd "$1"
rm -f fountain_*.deb
cpack -G DEB >/dev/null 2>&1
dpkg-deb -c fountain_*.deb | grep -q ' ./usr/bin/fountain$'
depends=$(dpkg-deb -f fountain_*.deb Depends)
for library in libglut3.12 libglew2.2 libglu1-mesa libgl1 libx11-6; do
    if ! echo "$depends" | grep -Eq "(^|[ ,|])$library( |,|\$)"; then
        echo "no $library in: $depends" >&2
        exit 1
    fi
done
