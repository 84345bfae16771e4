#!/bin/sh
# Builds the Debian package of the fountain: build-package/fountain_<version>_<arch>.deb, which
# installs with `apt-get install ./build-package/fountain_*.deb` and starts as `fountain` (or
# from the desktop's menu). Built with Debian's hardening flags; the maintainer named in the
# package is the FOUNTAIN_MAINTAINER setting ("Name <address>") when the environment gives one.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages $BUILD_PACKAGES $PACKAGE_PACKAGES
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
maintainer=${FOUNTAIN_MAINTAINER:+-DFOUNTAIN_MAINTAINER=$FOUNTAIN_MAINTAINER}
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DFOUNTAIN_TESTS=OFF \
    -DFOUNTAIN_BENCHMARKS=OFF -DCMAKE_STRIP="$PWD/scripts/strip-for-debian.sh" \
    ${maintainer:+"$maintainer"} >/dev/null
cmake --build build-package -j"$(nproc)" >/dev/null
(cd build-package && cpack -G DEB >cpack.log 2>&1) || { cat build-package/cpack.log >&2; exit 1; }
ls build-package/fountain_*.deb
