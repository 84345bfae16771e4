#!/bin/sh
# Serves the web page that scripts/build-web.sh built, to this machine only, at
# http://127.0.0.1:PORT/ (PORT 8080 unless given), and opens it in the desktop's browser when
# there is one. Ctrl-C stops it. It serves as a web host should (web/serve.mjs): each file with
# its type, compressed with brotli or gzip where the browser takes it, and with an ETag, the
# page and its program asked for again at every visit, the icons kept for a day.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh

port=${1:-8080}
[ -f build-web/page/fountain.wasm ] || scripts/build-web.sh
ensure_packages nodejs
node web/serve.mjs build-web/page "$port" &
server=$!
trap 'kill $server 2>/dev/null' EXIT INT TERM
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xdg-open >/dev/null 2>&1; then
    sleep 1
    xdg-open "http://127.0.0.1:$port/" >/dev/null 2>&1 || true
fi
wait $server
