#!/bin/sh
# Builds the fountain and starts it in the current desktop session: natively on Wayland where the
# session offers it, on the X display otherwise.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "fountain: no display (neither WAYLAND_DISPLAY nor DISPLAY is set): run it from a desktop session or under xvfb-run" >&2
    exit 1
fi
ensure_packages $BUILD_PACKAGES
cmake -S . -B build -DFOUNTAIN_TESTS=OFF -DFOUNTAIN_BENCHMARKS=OFF "-DFOUNTAIN_WINDOW_LAYERS=glut;sdl" \
    >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
exec build/fountain
