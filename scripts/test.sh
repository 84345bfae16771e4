#!/bin/sh
# Builds everything and runs every test: unit, render and end-to-end, the last two on a private
# Xvfb that the test run starts and stops itself.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages $BUILD_PACKAGES $TEST_PACKAGES
cmake -S . -B build -DFOUNTAIN_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
