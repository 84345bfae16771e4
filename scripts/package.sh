#!/bin/sh
# Builds the Debian package of the fountain: build-package/fountain_<version>_<arch>.deb, which
# installs with `apt-get install ./build-package/fountain_*.deb` and starts as `fountain`.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages $BUILD_PACKAGES $PACKAGE_PACKAGES
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DFOUNTAIN_TESTS=OFF -DFOUNTAIN_BENCHMARKS=OFF >/dev/null
cmake --build build-package -j"$(nproc)" >/dev/null
(cd build-package && cpack -G DEB >cpack.log 2>&1) || { cat build-package/cpack.log >&2; exit 1; }
ls build-package/fountain_*.deb
