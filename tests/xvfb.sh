#!/bin/sh
# Starts or stops the one X server a test run shares: xvfb.sh start|stop STATE_DIR.
# Start picks a free display number itself (-displayfd) and records it, with the server's pid,
# in STATE_DIR so the tests can find it.
set -eu
action=$1
state=$2

case "$action" in
start)
    mkdir -p "$state"
    rm -f "$state/display" "$state/display.pending" "$state/pid"
    # Big enough for 1920 x 1080 windows and a full-screen size unlike the 1280 x 720 window.
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset \
        3>"$state/display.pending" </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/pid"
    tries=0
    until [ -s "$state/display.pending" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 200 ] || ! kill -0 "$(cat "$state/pid")" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$state/xvfb.log" >&2
            exit 1
        fi
        sleep 0.05
    done
    tr -d '\n' <"$state/display.pending" >"$state/display"
    echo "Xvfb on :$(cat "$state/display")"
    ;;
stop)
    if [ -f "$state/pid" ]; then
        kill "$(cat "$state/pid")" 2>/dev/null || true
        rm -f "$state/pid" "$state/display"
    fi
    ;;
esac
