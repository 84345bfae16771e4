#!/bin/sh
# The Windows installer as a user (or a deployment script) would run it, under Wine in a fresh
# prefix of its own:
#   check-windows-installer.sh WINDOWS_BUILD_DIR XVFB_STATE_DIR E2E_TESTS WINE_LOADER
# Installs silently, finds the program under Program Files, its Start-menu shortcut and its
# entry among the installed programs, both with the program's icon; starts the installed
# program (window, overlay, Escape); uninstalls silently and finds all three gone.
set -u
build=$1
state=$2
e2e=$3
loader=$4
export DISPLAY=":$(cat "$state/display")"
# The installer and its prefix in a short private folder, removed at the end: Windows Installer
# keeps the installer's path, and Wine's crashed uninstalling one from a 151-character checkout.
short=$(mktemp -d /tmp/fountain-msi-XXXXXX)
trap 'rm -rf "$short"' EXIT
msi="$short/$(basename "$(ls "$build"/fountain-*-win64.msi)")"
cp "$build"/fountain-*-win64.msi "$msi"
export WINEPREFIX="$short/prefix"
program="$WINEPREFIX/drive_c/Program Files/Fountain/fountain.exe"
status=0
fail() {
    echo "$*" >&2
    status=1
}
shortcuts() { find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Fountain.lnk' | wc -l; }
registered() {
    "$loader" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        grep -c 'DisplayName.*Fountain'
}

rm -rf "$WINEPREFIX"
wineboot -i >"$state/installer-wineboot.log" 2>&1
# The prefix is ready once its server has written it out and gone.
wineserver -w
"$loader" msiexec /i "$msi" /qn || fail "msiexec /i ended with status $?"
[ -f "$program" ] || fail "not installed: $program"
[ "$(shortcuts)" -eq 1 ] || fail "no Start-menu shortcut"
[ "$(registered)" -eq 1 ] || fail "not among the installed programs"
# The program's icon beside it there and on its shortcut: Windows Installer keeps the
# installer's icon for the product (its ProductIcon) and points the shortcut at that copy.
icon=$("$loader" reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null |
    tr -d '\r' | sed -n 's/^ *ProductIcon *REG_SZ *//p')
if [ -z "$icon" ] || ! cmp -s "$("$loader" winepath -u "$icon" 2>/dev/null)" "$build/fountain.ico"; then
    fail "not the program's icon among the installed programs: \"$icon\""
fi
link=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Fountain.lnk')
if [ -z "$icon" ] || ! tr -d '\000' <"$link" | grep -aqF "$icon"; then
    fail "the shortcut shows another icon than \"$icon\""
fi

# Three cases, and all three must run: a filter that matches nothing passes too.
if ! cases=$("$e2e" --x-state="$state" --setenv=FOUNTAIN_LAUNCHER="$loader" \
    --setenv=FOUNTAIN_PROGRAM="$program" \
    --gtest_filter='DesktopTest.Opens*:FountainTest.DrawsWhite*:DesktopTest.Escape*' 2>&1) ||
    ! echo "$cases" | grep -q '^\[  PASSED  \] 3 tests\.$'; then
    fail "the installed program did not pass its cases: $cases"
fi

"$loader" msiexec /x "$msi" /qn || fail "msiexec /x ended with status $?"
[ ! -e "$program" ] || fail "still there after uninstalling: $program"
[ "$(shortcuts)" -eq 0 ] || fail "the Start-menu shortcut is still there"
[ "$(registered)" -eq 0 ] || fail "still among the installed programs"

wineserver -k
wineserver -w
exit $status
