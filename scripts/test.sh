#!/bin/sh
# Builds everything and runs every test: unit, render and end-to-end, the last two on private
# Xvfbs that the test run starts and stops itself. The suite runs twice: in the normal build and
# in one with AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails it. The
# normal build's run also takes the Windows build's unit tests and end-to-end cases under Wine,
# and the web build's page in headless Chromium.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages $BUILD_PACKAGES $TEST_PACKAGES $PACKAGE_PACKAGES $WINDOWS_PACKAGES $WINE_PACKAGES \
    $WEB_PACKAGES $WEB_TEST_PACKAGES
jobs=$(nproc)
echo "== mutation list"
python3 tools/mutate.py --check
echo "== build-windows"
scripts/build-windows.sh --tests
echo "== build-web"
scripts/build-web.sh --tests
for build in build build-sanitizers; do
    sanitizers=OFF
    windows=$PWD/build-windows
    web=$PWD/build-web
    if [ "$build" = build-sanitizers ]; then
        sanitizers=ON
        windows=""
        web=""
    fi
    echo "== $build"
    # The window layers are the kit's own list (kit/layers.cmake), whatever an earlier
    # configure of the folder kept.
    cmake -S . -B "$build" -DFOUNTAIN_TESTS=ON -DFOUNTAIN_BENCHMARKS=ON -UFOUNTAIN_WINDOW_LAYERS \
        -DFOUNTAIN_SANITIZERS=$sanitizers -DFOUNTAIN_WINDOWS_BUILD="$windows" \
        -DFOUNTAIN_WEB_BUILD="$web" >/dev/null
    cmake --build "$build" -j"$jobs"
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
done
