#!/bin/sh
# A window layer meets the shared kit through its seam (kit/ofPlatform.h) and nothing else: no
# file in a layer's folder reads the kit's state. check-seam.sh SOURCE_DIR
set -eu
cd "$1/kit"
found=$(grep -lE 'ofKitState\.h|ofKit\(\)|ofLoop\(\)' glut/* sdl/* web/* linux/* win32/* posix/* \
    gl/* gles2/* software/* 2>/dev/null || true)
if [ -n "$found" ]; then
    echo "layer files that reach past the seam into the kit's state:" $found >&2
    exit 1
fi
