#!/bin/sh
# Starts or stops Wine for a test run: wine.sh start|stop XVFB_STATE_DIR, with WINEPREFIX (a
# folder of the run's own) in the environment. Start gives Wine an Xvfb of its own, so that its
# desktop process never meets the other tests, and a new prefix.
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
