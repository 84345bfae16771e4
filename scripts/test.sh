#!/bin/sh
# Builds everything and runs every test: unit, render and end-to-end, the last two on a private
# Xvfb that the test run starts and stops itself. The suite runs twice: in the normal build and
# in one with AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails it.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages $BUILD_PACKAGES $TEST_PACKAGES $PACKAGE_PACKAGES
jobs=$(nproc)
for build in build build-sanitizers; do
    sanitizers=OFF
    [ "$build" = build-sanitizers ] && sanitizers=ON
    echo "== $build"
    cmake -S . -B "$build" -DFOUNTAIN_TESTS=ON -DFOUNTAIN_BENCHMARKS=ON -DFOUNTAIN_SANITIZERS=$sanitizers >/dev/null
    cmake --build "$build" -j"$jobs"
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
done
