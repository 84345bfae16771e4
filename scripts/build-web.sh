#!/bin/sh
# Builds the fountain as a web page into build-web/page: index.html with fountain.js and
# fountain.wasm, compiled by Debian's Emscripten from the same sources (the canvas window,
# the page's clock and WebGL drawing take the place of GLUT, the system clock and OpenGL).
# A browser loads WebAssembly only over HTTP: scripts/serve-web.sh serves the folder.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

ensure_packages $WEB_PACKAGES
# Debian's emcc finds its JavaScript modules through Node's module path, which a Node.js not
# from Debian does not search by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$(nproc)"
echo "built build-web/page (scripts/serve-web.sh serves it)"
