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
# The window layers are the kit's own list (kit/layers.cmake), whatever an earlier
# configure of the folder kept.
cmake -S . -B build -DFOUNTAIN_TESTS=OFF -DFOUNTAIN_BENCHMARKS=OFF -UFOUNTAIN_WINDOW_LAYERS \
    >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
exec build/fountain
