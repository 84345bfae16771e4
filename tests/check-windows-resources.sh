#!/bin/sh
# What Windows shows of the program before it runs, read out of the built files:
#   check-windows-resources.sh WINDOWS_BUILD_DIR ICON VERSION
# fountain.exe carries the icon ICON (every image of it, byte for byte) under the name freeglut
# gives its window class, and a version resource naming the product, its version and what it
# is, and a manifest declaring it aware of each monitor's DPI; the installer carries the same icon and shows it among the installed programs
# (ARPPRODUCTICON) and on the Start-menu shortcut.
set -eu
build=$(cd "$1" && pwd)
icon=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
version=$3
exe=$build/fountain.exe
msi=$(ls "$build"/fountain-*-win64.msi)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every image of the icon file, as icotool takes them apart, against those of `$1`.
same_images() {
    for side in expected found; do
        rm -rf "${work:?}/$side"
        mkdir "$work/$side"
    done
    # icotool names the images after the file they come from: both files by one name.
    cp "$icon" "$work/expected/icon.ico"
    cp "$1" "$work/found/icon.ico"
    for side in expected found; do
        (cd "$work/$side" && icotool -x icon.ico && rm icon.ico)
    done
    [ "$(ls "$work/expected" | wc -l)" -eq 7 ] || { echo "the icon file has not 7 images" >&2; exit 1; }
    diff -r "$work/expected" "$work/found" >&2 || { echo "$2: not the program's icon" >&2; exit 1; }
}

wrestool -x -t14 -n GLUT_ICON "$exe" >"$work/exe.ico"
same_images "$work/exe.ico" "fountain.exe's GLUT_ICON"

# The version's strings are UTF-16; with the zero bytes gone each key runs into its value.
wrestool -x --raw -t16 "$exe" | tr -d '\000' >"$work/version"
for entry in "ProductNameFountain" "ProductVersion$version" "FileVersion$version" \
    "FileDescriptionFountain: particle fountain in an OpenGL window" \
    "OriginalFilenamefountain.exe"; do
    grep -aq "$entry" "$work/version" || { echo "no $entry in fountain.exe's version" >&2; exit 1; }
done

# The manifest: aware of each monitor's DPI, so that Windows never enlarges the window's bitmap.
wrestool -x --raw -t24 -n1 "$exe" >"$work/manifest"
for entry in '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2' \
    '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' \
    '<requestedExecutionLevel level="asInvoker"'; do
    grep -q "$entry" "$work/manifest" || { echo "fountain.exe's manifest lacks $entry" >&2; exit 1; }
done

(cd "$work" && msiinfo extract "$msi" Icon.fountain.ico >msi.ico)
same_images "$work/msi.ico" "the installer's icon"
msiinfo export "$msi" Property | grep -q "^ARPPRODUCTICON	fountain.ico" ||
    { echo "the installer names no icon for the installed programs" >&2; exit 1; }
msiinfo export "$msi" Shortcut | grep -q "^FountainShortcut	.*	fountain.ico	" ||
    { echo "the Start-menu shortcut has no icon" >&2; exit 1; }
