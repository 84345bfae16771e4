#!/bin/sh
# Starts or stops an X server a test run shares: xvfb.sh start|stop STATE_DIR [MANAGER].
# Start picks a free display number itself (-displayfd) and records it, with the server's pid,
# in STATE_DIR so the tests can find it. With a MANAGER (openbox, fluxbox or icewm), that
# window manager runs on it too, with its settings in STATE_DIR, and start returns once it has
# announced itself on the screen (_NET_SUPPORTING_WM_CHECK).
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
    rm -f "$state/display" "$state/display.pending" "$state/pid" "$state/wm-pid"
    # Big enough for 1920 x 1080 windows and a full-screen size unlike the 1280 x 720 window.
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset \
        3>"$state/display.pending" </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/pid"
    wait_for "$state/display.pending" "$(cat "$state/pid")" "$state/xvfb.log" Xvfb
    tr -d '\n' <"$state/display.pending" >"$state/display"
    if [ -n "$manager" ]; then
        export DISPLAY=":$(cat "$state/display")"
        # Its own home, so that its first-run settings never meet another run's.
        mkdir -p "$state/home"
        HOME="$state/home" "$manager" </dev/null >"$state/$manager.log" 2>&1 &
        echo $! >"$state/wm-pid"
        tries=0
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
            tries=$((tries + 1))
            if [ $tries -gt 200 ] || ! kill -0 "$(cat "$state/wm-pid")" 2>/dev/null; then
                echo "$manager did not start:" >&2
                cat "$state/$manager.log" >&2
                exit 1
            fi
            sleep 0.05
        done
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
