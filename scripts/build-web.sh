#!/bin/sh
# Builds the fountain as a web page into build-web/page: index.html with fountain.js and
# fountain.wasm, compiled by Debian's Emscripten from the same sources (the canvas window,
# the page's clock and WebGL drawing take the place of GLUT, the system clock and OpenGL).
# A browser loads WebAssembly only over HTTP: scripts/serve-web.sh serves the folder. With
# --tests it also builds the unit tests, build-web/tests/unit/unit_tests.js, which Node.js runs;
# GoogleTest is built from Debian's sources, once, into build-web/deps; and installs Lighthouse,
# the web's own auditor, from the npm registry at the versions tests/web/lighthouse locks, into
# build-web/lighthouse.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

tests=OFF
[ "${1:-}" = --tests ] && tests=ON
ensure_packages $WEB_PACKAGES
[ $tests = ON ] && ensure_packages googletest
deps=$PWD/build-web/deps
# Debian's emcc finds its JavaScript modules through Node's module path, which a Node.js not
# from Debian does not search by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [ $tests = ON ] && [ ! -f "$deps/lib/libgtest.a" ]; then
    echo "fountain: building GoogleTest for the web" >&2
    emcmake cmake -Wno-deprecated -S /usr/src/googletest -B build-web/googletest -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
    cmake --build build-web/googletest -j"$(nproc)" >/dev/null
    cmake --install build-web/googletest >/dev/null
fi
if [ $tests = ON ]; then
    # npm comes with Node.js from elsewhere than Debian (NodeSource's includes it), which
    # Debian's npm package would conflict with.
    command -v npm >/dev/null 2>&1 || ensure_packages npm
    audit=build-web/lighthouse
    if ! cmp -s tests/web/lighthouse/package-lock.json "$audit/package-lock.json" ||
        [ ! -x "$audit/node_modules/.bin/lighthouse" ]; then
        echo "fountain: installing Lighthouse into $audit" >&2
        rm -rf "$audit"
        mkdir -p "$audit"
        cp tests/web/lighthouse/package.json tests/web/lighthouse/package-lock.json "$audit/"
        (cd "$audit" && npm ci --no-audit --no-fund --loglevel=error >&2)
    fi
fi
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DFOUNTAIN_TESTS=$tests \
    -DGTest_DIR="$deps/lib/cmake/GTest" >/dev/null
cmake --build build-web -j"$(nproc)"
echo "built build-web/page (scripts/serve-web.sh serves it)"
