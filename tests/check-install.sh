#!/bin/sh
# Installing puts the program in bin/: check-install.sh BUILD_DIR.
set -eu
cd "$1"
rm -rf test-install
cmake --install . --prefix test-install >/dev/null
test -x test-install/bin/fountain
