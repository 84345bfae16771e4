#!/bin/sh
# Cross-builds the fountain for 64-bit Windows: build-windows/fountain.exe, one self-contained
# executable (freeglut and the C and C++ runtimes linked in; GL, GLU, GDI and WinMM are
# Windows' own), its installer build-windows/fountain-<version>-win64.msi and the portable
# build-windows/fountain-<version>-win64.zip. With --tests it also builds the unit tests,
# build-windows/tests/unit/unit_tests.exe.
#
# freeglut and GoogleTest are built from Debian's own sources, once, into build-windows/deps.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

tests=OFF
[ "${1:-}" = --tests ] && tests=ON
ensure_packages $WINDOWS_PACKAGES
jobs=$(nproc)
deps=$PWD/build-windows/deps
toolchain=$PWD/cmake/mingw-w64.cmake

if [ ! -f "$deps/lib/libfreeglut_static.a" ]; then
    echo "fountain: building freeglut for Windows" >&2
    # The release Debian 12 has, whichever release builds it.
    source=$(scripts/fetch-source.sh freeglut 3.4.0-1 bookworm build-windows/sources)
    cmake -Wno-deprecated -S "$source" -B build-windows/freeglut -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" \
        -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON \
        -DFREEGLUT_BUILD_DEMOS=OFF >/dev/null
    cmake --build build-windows/freeglut -j"$jobs" >/dev/null 2>&1
    cmake --install build-windows/freeglut >/dev/null
fi
if [ $tests = ON ] && [ ! -f "$deps/lib/libgtest.a" ]; then
    echo "fountain: building GoogleTest for Windows" >&2
    cmake -Wno-deprecated -S /usr/src/googletest -B build-windows/googletest -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
    cmake --build build-windows/googletest -j"$jobs" >/dev/null
    cmake --install build-windows/googletest >/dev/null
fi
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$deps" \
    -DFOUNTAIN_TESTS=$tests -DFOUNTAIN_BENCHMARKS=OFF >/dev/null
cmake --build build-windows -j"$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
(cd build-windows && cpack -G ZIP >cpack.log 2>&1) || { cat build-windows/cpack.log >&2; exit 1; }
rm -rf build-windows/install
cmake --install build-windows --prefix build-windows/install --strip >/dev/null
(cd build-windows && wixl --arch x64 -o "fountain-$version-win64.msi" fountain.wxs 2>wixl.log) ||
    { cat build-windows/wixl.log >&2; exit 1; }
echo "built build-windows/fountain.exe, fountain-$version-win64.msi and fountain-$version-win64.zip"
