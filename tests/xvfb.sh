#!/bin/sh
# Starts or stops an X server a test run shares: xvfb.sh start|stop STATE_DIR [DESKTOP].
# Start picks a free display number itself (-displayfd) and records it, with the server's pid,
# in STATE_DIR so the tests can find it. A DESKTOP puts a window manager on it, with its own
# home, settings and session bus in STATE_DIR, and start returns once the manager has
# announced itself on the screen (_NET_SUPPORTING_WM_CHECK) or has ended without doing so:
#   openbox, fluxbox, icewm        the light managers
#   mutter, kwin_x11, xfwm4        GNOME's, KDE's and Xfce's, each as its desktop runs it on X11
#   openbox-two-monitors           openbox on a screen split into two monitors side by side
#   xft-dpi-N                      no manager; the desktop's scale set to N / 96 the way a
#                                  desktop sets it for X11 programs (Xft.dpi: N, by xrdb)
#   ...-on-WxH                     any of these on a screen of W x H pixels (a laptop's,
#                                  smaller than the window at its scale), a compositor's output
#                                  that size; "bare-on-WxH" has no manager
#   weston, mutter-wayland         a Wayland compositor, Weston or GNOME's, whose one output is
#                                  a window on the server (with -scale-2: the output at scale 2,
#                                  1920 x 1080 logical pixels on a server of 3840 x 2160); its socket's name in
#                                  STATE_DIR/wayland-display, its runtime folder's path in
#                                  STATE_DIR/runtime-dir
#   kwin-wayland-scale-S           KDE's compositor the same way, its output of 1920 x 1080
#                                  logical pixels at scale S (1.5 or 2)
# A desktop's runtime folder, where its sockets live, is a short private one under /tmp, made at
# start and removed at stop: a socket's path may not exceed 108 bytes, and a build folder can be
# deeper than that.
set -eu
action=$1
state=$2
desktop=${3:-}

# Waits for FILE to be non-empty while process PID lives; prints LOG and fails if it ends first.
wait_for() {
    until [ -s "$1" ]; do
        if ! kill -0 "$2" 2>/dev/null; then
            echo "$4 did not start:" >&2
            cat "$3" >&2
            exit 1
        fi
        sleep 0.05
    done
}

# Starts the manager named by "$@" in the background, its pid in STATE_DIR/wm-pid, and waits
# until either it announces itself on the root window or it ends: both arrive as lines in one
# pipe, the first from xprop watching the root window's property change, the second from the
# shell that waits for the manager. No deadline: a slow start on a busy machine is only slow.
start_manager() {
    log=$state/$desktop.log
    events=$state/manager-events
    rm -f "$events"
    mkfifo "$events"
    # Held open for reading and writing, so that no writer blocks opening the pipe.
    exec 5<>"$events"
    # Every property of the root window, as it is and as it changes (a named one is watched only
    # if its name existed before); line by line, which xprop would keep in its buffer.
    stdbuf -oL xprop -root -spy </dev/null >&5 2>/dev/null 5>&- &
    spy=$!
    (
        # shellcheck disable=SC2016
        sh -c 'echo $$ >"$0"; exec "$@"' "$state/wm-pid" "$@" </dev/null >"$log" 2>&1 5>&-
        echo ended
    ) </dev/null >&5 2>/dev/null &
    watcher=$!
    announced=no
    while read -r line <&5; do
        case "$line" in
        "_NET_SUPPORTING_WM_CHECK(WINDOW): window id"*) announced=yes; break ;;
        ended) break ;;
        esac
    done
    # The manager, once started, lives on without its watcher, as the light ones always did.
    kill "$spy" "$watcher" 2>/dev/null || true
    exec 5<&-
    rm -f "$events"
    if [ $announced = no ]; then
        echo "$desktop did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
}

# Starts the Wayland compositor "$@" on the X server with an output of 1920 x 1080 (its socket
# named by $socket) and waits until it listens on its socket or has ended.
start_compositor() {
    rm -f "$runtime/$socket" "$runtime/$socket.lock" "$state/wayland-display"
    # shellcheck disable=SC2016
    sh -c 'echo $$ >"$0"; exec "$@"' "$state/wm-pid" "$@" </dev/null >"$state/$desktop.log" 2>&1 &
    until [ -S "$runtime/$socket" ]; do
        if ! kill -0 $! 2>/dev/null; then
            echo "$desktop did not start:" >&2
            cat "$state/$desktop.log" >&2
            exit 1
        fi
        sleep 0.05
    done
    echo $socket >"$state/wayland-display"
}

# Whether process PID is there and not a zombie, which its parent may never reap.
is_running() {
    [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" != Z ]
}

# Ends what the desktop's session started through its bus and outlives its compositor and the
# bus (the portals, whose document portal mounts a file system in the runtime folder RUNTIME,
# and the accessibility bus): every process whose runtime folder is the desktop's. Returns once
# they have ended and nothing is mounted there any more.
stop_session() {
    session=""
    for environment in /proc/[0-9]*/environ; do
        pid=${environment#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] && continue
        if tr '\0' '\n' <"$environment" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$1"; then
            session="$session $pid"
        fi
    done
    # Killed outright: these are what is left once the desktop has been asked to end, and a
    # daemon that ignored the request would hold the stop for ever.
    for pid in $session; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    for pid in $session; do
        while is_running "$pid"; do sleep 0.05; done
    done
    # A file system whose daemon was killed before it unmounted it.
    if mountpoint -q "$1/doc" 2>/dev/null; then
        umount -l "$1/doc" 2>/dev/null || fusermount3 -uz "$1/doc" 2>/dev/null || true
    fi
}

# Starts a session bus for the desktop's manager, as a desktop session has one; its address
# goes into the environment, its pid into STATE_DIR/bus-pid.
start_session_bus() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 \
        3>"$state/bus-address" 4>"$state/bus-pid" </dev/null >/dev/null 2>&1
    DBUS_SESSION_BUS_ADDRESS=$(cat "$state/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

case "$action" in
start)
    mkdir -p "$state"
    rm -f "$state/display" "$state/display.pending" "$state/pid" "$state/wm-pid" "$state/bus-pid"
    # Big enough for 1920 x 1080 windows and a full-screen size unlike the 1280 x 720 window;
    # two monitors of 1920 x 1200 side by side.
    screen=2560x1600x24
    [ "$desktop" = openbox-two-monitors ] && screen=3840x1200x24
    # A compositor's output of 1920 x 1080 logical pixels at scale 2.
    case "$desktop" in *-scale-2) screen=3840x2160x24 ;; *-scale-1.5) screen=2880x1620x24 ;; esac
    # A compositor's output fills the screen it is on.
    output=1920x1080
    case "$desktop" in
    *-on-*)
        output=${desktop##*-on-}
        screen=${output}x24
        desktop=${desktop%-on-*}
        [ "$desktop" = bare ] && desktop=""
        ;;
    esac
    # -noreset: the monitors (and anything else set on the server) stay when the last client
    # leaves.
    Xvfb -displayfd 3 -screen 0 $screen -nolisten tcp -noreset \
        3>"$state/display.pending" </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/pid"
    wait_for "$state/display.pending" "$(cat "$state/pid")" "$state/xvfb.log" Xvfb
    tr -d '\n' <"$state/display.pending" >"$state/display"
    if [ -n "$desktop" ]; then
        export DISPLAY=":$(cat "$state/display")"
        # Its own home and runtime folder, so that its first-run settings never meet another
        # run's; no accessibility bus (GTK and Qt would look for one and say so).
        mkdir -p "$state/home"
        runtime=$(mktemp -d /tmp/fountain-runtime-XXXXXX)
        echo "$runtime" >"$state/runtime-dir"
        export HOME="$state/home" XDG_RUNTIME_DIR="$runtime" NO_AT_BRIDGE=1
        case "$desktop" in
        openbox | fluxbox | icewm)
            start_manager "$desktop"
            ;;
        openbox-two-monitors)
            # RandR monitors, which managers and programs take as the screens they place on
            # (the server's Xinerama answers with them too).
            # The left one takes the server's one output, whose own monitor would span both.
            xrandr --setmonitor left 1920/508x1200/318+0+0 screen
            xrandr --setmonitor right 1920/508x1200/318+1920+0 none
            start_manager openbox
            ;;
        mutter)
            start_session_bus
            # GNOME's manager as an X11 compositing manager, which GNOME on Xorg runs.
            start_manager mutter --x11 --replace
            ;;
        kwin_x11)
            start_session_bus
            start_manager env QT_QPA_PLATFORM=xcb kwin_x11 --replace
            ;;
        xfwm4)
            start_session_bus
            start_manager xfwm4 --replace
            ;;
        xft-dpi-*)
            # xrdb without the C preprocessor, which a minimal system does not have.
            echo "Xft.dpi: ${desktop#xft-dpi-}" | xrdb -nocpp -merge
            ;;
        weston)
            start_session_bus
            # Its X11 back end, drawing with pixman (no GPU), without XWayland; no idle time,
            # which would blank the output and lock it under a long test.
            socket=wayland-fountain
            start_compositor weston --backend=x11-backend.so --use-pixman --no-config \
                --socket=$socket --width=${output%x*} --height=${output#*x} --idle-time=0
            ;;
        weston-scale-2)
            start_session_bus
            socket=wayland-fountain
            start_compositor weston --backend=x11-backend.so --use-pixman --no-config \
                --socket=$socket --width=1920 --height=1080 --scale=2 --idle-time=0
            ;;
        mutter-wayland-scale-2)
            start_session_bus
            socket=wayland-fountain
            start_compositor env MUTTER_DEBUG_DUMMY_MODE_SPECS=3840x2160 \
                MUTTER_DEBUG_DUMMY_MONITOR_SCALES=2 mutter --nested --wayland --no-x11 \
                --wayland-display=$socket
            ;;
        mutter-wayland)
            # GNOME's compositor as GNOME runs it on Wayland, nested in a window of the X
            # server, without XWayland.
            start_session_bus
            socket=wayland-fountain
            start_compositor env MUTTER_DEBUG_DUMMY_MODE_SPECS=$output mutter --nested \
                --wayland --no-x11 --wayland-display=$socket
            ;;
        kwin-wayland-scale-*)
            # KDE's compositor as Plasma runs it on Wayland, at a fractional scale or 2, nested
            # in a window of the X server, without XWayland. Debian's binary carries a file
            # capability (to raise its own limits) that a container may refuse to run; a copy
            # of it runs the same, without.
            start_session_bus
            socket=wayland-fountain
            # Its X11 back end hands the X server's own repeat of a held key on to its clients
            # as a release and a press, which no keyboard does on a seat: there the compositor
            # gets no repeats (libinput makes none) and its clients repeat a held key themselves,
            # as they do here once the server repeats nothing.
            xset r off
            mkdir -p "$HOME/.config"
            # At 2, no decorations of its own, as kwin runs where none is installed (the
            # client then draws its title bar); at 1.5, Plasma's Breeze.
            if [ "$desktop" = kwin-wayland-scale-2 ]; then
                printf '[org.kde.kdecoration2]\nNoPlugin=true\n' >"$HOME/.config/kwinrc"
            fi
            # kwin 5 takes the output's scale from its command line; kwin 6 sizes its window
            # by it but takes the scale from its output settings, which Plasma's display
            # settings write.
            scale=${desktop#kwin-wayland-scale-}
            cat >"$HOME/.config/kwinoutputconfig.json" <<EOF
[
    {"name": "outputs", "data": [{"connectorName": "X11-0", "scale": $scale,
        "mode": {"width": ${screen%%x*}, "height": $(echo "$screen" | cut -dx -f2), "refreshRate": 60000}}]},
    {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true,
        "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}
]
EOF
            cp /usr/bin/kwin_wayland "$state/kwin_wayland"
            start_compositor "$state/kwin_wayland" --x11-display "$DISPLAY" --socket $socket \
                --width 1920 --height 1080 --scale "$scale" --no-lockscreen --no-global-shortcuts
            # Without Plasma's shell, kwin's desktop is black, as the program's background is:
            # a plain coloured one, on the layer a desktop's background takes.
            WAYLAND_DISPLAY=$socket swaybg --output '*' --color '#3c6eb4' \
                </dev/null >"$state/background.log" 2>&1 &
            echo $! >"$state/background-pid"
            ;;
        *)
            echo "xvfb.sh: no desktop called $desktop" >&2
            exit 1
            ;;
        esac
    fi
    echo "Xvfb on :$(cat "$state/display")${desktop:+ with $desktop}"
    ;;
stop)
    for pid in background-pid wm-pid bus-pid pid; do
        if [ -f "$state/$pid" ]; then
            kill "$(cat "$state/$pid")" 2>/dev/null || true
            rm -f "$state/$pid"
        fi
    done
    rm -f "$state/display"
    if [ -f "$state/runtime-dir" ]; then
        runtime=$(cat "$state/runtime-dir")
        stop_session "$runtime"
        rm -rf "$runtime"
        rm -f "$state/runtime-dir"
    fi
    ;;
esac
