#!/bin/sh
# Starts or stops Wine for a test run: wine.sh start|stop XVFB_STATE_DIR [DPI], with WINEPREFIX
# (a folder of the run's own) in the environment. Start gives Wine an Xvfb of its own, so that
# its desktop process never meets the other tests, and a new prefix; with DPI, the prefix's
# display set to it as Windows' display settings set it (96 is 100 %, 144 is 150 %).
set -u
action=$1
state=$2
here=$(dirname "$0")
case "$action" in
start)
    "$here/xvfb.sh" start "$state" || exit 1
    (wineserver -k; wineserver -w) 2>/dev/null
    rm -rf "$WINEPREFIX"
    DISPLAY=":$(cat "$state/display")" wineboot -i >"$state/wineboot.log" 2>&1
    if [ -n "${3:-}" ]; then
        wineserver -w
        DISPLAY=":$(cat "$state/display")" /usr/lib/wine/wine64 reg add \
            'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$3" /f \
            >>"$state/wineboot.log" 2>&1
    fi
    # The prefix is ready once its server has written it out and gone: a first start in it then
    # costs no more than any other.
    wineserver -w
    ;;
stop)
    # The server writes the prefix's registry as it goes: wait for it to be gone.
    wineserver -k
    wineserver -w
    "$here/xvfb.sh" stop "$state"
    ;;
esac
