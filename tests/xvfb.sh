#!/bin/sh
# Starts or stops an X server a test run shares: xvfb.sh start|stop STATE_DIR [openbox].
# Start picks a free display number itself (-displayfd) and records it, with the server's pid,
# in STATE_DIR so the tests can find it. With "openbox", a real window manager runs on it too,
# and start returns once it manages windows.
set -eu
action=$1
state=$2
manager=${3:-}

# Waits up to 10 s for FILE to be non-empty while process PID lives; prints LOG and fails if not.
wait_for() {
    tries=0
    until [ -s "$1" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 200 ] || ! kill -0 "$2" 2>/dev/null; then
            echo "$4 did not start:" >&2
            cat "$3" >&2
            exit 1
        fi
        sleep 0.05
    done
}

case "$action" in
start)
    mkdir -p "$state"
    rm -f "$state/display" "$state/display.pending" "$state/pid" "$state/wm-pid" "$state/wm-ready"
    # Big enough for 1920 x 1080 windows and a full-screen size unlike the 1280 x 720 window.
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset \
        3>"$state/display.pending" </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/pid"
    wait_for "$state/display.pending" "$(cat "$state/pid")" "$state/xvfb.log" Xvfb
    tr -d '\n' <"$state/display.pending" >"$state/display"
    if [ "$manager" = openbox ]; then
        # openbox runs its start-up command once it has taken over the screen.
        DISPLAY=":$(cat "$state/display")" openbox --startup "sh -c 'echo ready >$state/wm-ready'" \
            </dev/null >"$state/openbox.log" 2>&1 &
        echo $! >"$state/wm-pid"
        wait_for "$state/wm-ready" "$(cat "$state/wm-pid")" "$state/openbox.log" openbox
    fi
    echo "Xvfb on :$(cat "$state/display")${manager:+ with $manager}"
    ;;
stop)
    for pid in wm-pid pid; do
        if [ -f "$state/$pid" ]; then
            kill "$(cat "$state/$pid")" 2>/dev/null || true
            rm -f "$state/$pid"
        fi
    done
    rm -f "$state/display"
    ;;
esac
