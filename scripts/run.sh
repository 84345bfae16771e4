#!/bin/sh
# Builds the fountain and starts it in the current X session.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

if [ -z "${DISPLAY:-}" ]; then
    echo "fountain: no X display (DISPLAY is not set): run it from a desktop session or under xvfb-run" >&2
    exit 1
fi
ensure_packages $BUILD_PACKAGES
cmake -S . -B build -DFOUNTAIN_TESTS=OFF -DFOUNTAIN_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
exec build/fountain
