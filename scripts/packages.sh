# Sourced by run.sh, test.sh, package.sh, build-windows.sh, build-web.sh and serve-web.sh: ensure_packages PACKAGE... installs the Debian/Ubuntu packages
# that are missing, with apt-get as root or through sudo, and says so plainly when it can't.

ensure_packages() {
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $package"
    done
    [ -z "$missing" ] && return 0

    if ! command -v apt-get >/dev/null 2>&1; then
        echo "fountain: missing packages:$missing (no apt-get here; install them by hand)" >&2
        exit 1
    fi
    if [ "$(id -u)" -eq 0 ]; then
        as_root=""
    elif command -v sudo >/dev/null 2>&1; then
        as_root="sudo"
    else
        echo "fountain: missing packages:$missing (not root and no sudo; install them by hand)" >&2
        exit 1
    fi
    echo "fountain: installing$missing" >&2
    $as_root apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq $missing >&2
}

# What building the program needs: its X11 window (freeglut, GLEW, Xlib), its Wayland window
# (SDL 2, libwayland-client found through pkg-config, Mesa's EGL and libdecor's plugin for the
# title bar where the compositor draws none), and GL.
BUILD_PACKAGES="g++ cmake make pkg-config libx11-dev freeglut3-dev libglu1-mesa-dev libglew-dev libgl1-mesa-dri libsdl2-dev libwayland-dev libegl-mesa0 libdecor-0-plugin-1-cairo"
# What the tests and benchmarks need on top: an X server, the window managers of the desktops
# they try (three light ones; GNOME's mutter, KDE's kwin and Xfce's xfwm4, with the session bus
# those run on), Weston, mutter and kwin for the Wayland window (kwin with Plasma's
# Breeze decorations, and swaybg to give its desktop a background where Plasma's shell would),
# xprop to see them ready and xrandr to split a screen into monitors, XTest to
# drive them, DAMAGE to watch them, RandR to read the monitors, libpng to read the packaged
# icons, GoogleTest, Google Benchmark, valgrind, the C library's debug symbols, without which
# valgrind reports the dynamic loader's own string reads as errors, and lintian,
# desktop-file-validate and appstreamcli to judge the package; Python for the check that the
# mutation list still fits the code.
TEST_PACKAGES="python3 xvfb x11-utils x11-xserver-utils openbox fluxbox icewm mutter kwin-x11 kwin-wayland kwin-style-breeze swaybg xfwm4 weston dbus lintian desktop-file-utils appstream libx11-dev libxtst-dev libxdamage-dev libxrandr-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev valgrind libc6-dbg"
# What making the Debian package needs on top: dpkg-shlibdeps, which reads the dependencies off
# the binary.
PACKAGE_PACKAGES="dpkg-dev file"
# What the Windows build needs: the mingw-w64 cross-compiler, and apt's source download
# (dpkg-dev unpacks it) for freeglut; GoogleTest's sources for the unit tests.
WINDOWS_PACKAGES="mingw-w64 cmake make dpkg-dev googletest wixl"
# What running the Windows build's tests needs: Wine (its 64-bit loader; no 32-bit part), and
# icoutils and msitools to read the icon and version out of the program and the installer.
WINE_PACKAGES="wine wine64 icoutils msitools"
# What the web build needs: Debian's Emscripten (it brings Node.js, which serves the page too).
WEB_PACKAGES="emscripten nodejs cmake make"
# What running the web page's tests needs: Debian's Chromium and Firefox, driven by Node.js;
# Firefox offers WebGL only with a display, an Xvfb of the tests' own with openbox (xprop sees
# it ready, xrandr changes its monitor under a full-screen page).
WEB_TEST_PACKAGES="chromium firefox-esr xvfb openbox x11-utils x11-xserver-utils nodejs"
