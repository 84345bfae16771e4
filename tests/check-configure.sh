#!/bin/sh
# A configure on a machine that lacks one of the libraries the tests or the benchmarks link:
# check-configure.sh SOURCE_DIR WORK_DIR. Each library's Debian package is taken away in turn:
# CMake searches a copy of /usr made of links, with that package's files left out. A plain
# configure then succeeds with the sets that need the package off and the others on, and one
# that asks for such a set stops at once with one line naming what to install: no target of
# the tests gets as far as missing the library.
set -eu
source=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

# hide ROOT FILE: takes FILE, a path under /usr, out of ROOT's copy of /usr. Each linked folder
# on its way becomes a folder of links to what it holds, and FILE's own link goes.
hide() {
    at=$1
    rest=${2#/}
    while [ "${rest#*/}" != "$rest" ]; do
        at=$at/${rest%%/*}
        rest=${rest#*/}
        if [ -L "$at" ]; then
            folder=$(readlink "$at")
            rm "$at"
            mkdir "$at"
            find "$folder/" -mindepth 1 -maxdepth 1 -exec ln -s -t "$at" {} +
        fi
    done
    rm -f "$at/$rest"
}

# machine_without NAME PACKAGE...: a root in WORK_DIR/NAME whose /usr lacks the packages' files.
machine_without() {
    root=$work/$1/root
    shift
    mkdir -p "$root"
    ln -s /usr "$root/usr"
    for package in "$@"; do
        dpkg -L "$package" | while read -r file; do
            if [ -L "$file" ] || [ -f "$file" ]; then
                # Where the file really is: dpkg may name it by a linked folder (/lib).
                folder=$(cd "$(dirname "$file")" && pwd -P)
                case "$folder" in
                /usr | /usr/*) hide "$root" "$folder/$(basename "$file")" ;;
                esac
            fi
        done
    done
}

# configure NAME [ARGUMENT...]: configures the source in WORK_DIR/NAME/build, finding headers,
# libraries and packages only in WORK_DIR/NAME/root; what CMake said goes to WORK_DIR/NAME/log.
configure() {
    name=$1
    shift
    cmake -S "$source" -B "$work/$name/build" -DCMAKE_FIND_ROOT_PATH="$work/$name/root" \
        -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY \
        -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER \
        "$@" >"$work/$name/log" 2>&1
}

failed=0
# fail NAME WHAT: reports WHAT went wrong in the case NAME, with what CMake said.
fail() {
    echo "$1: $2; CMake said:" >&2
    sed 's/^/    /' "$work/$1/log" >&2
    failed=1
}

# setting NAME OPTION: the option's value in the case's cache.
setting() {
    sed -n "s/^$2:BOOL=//p" "$work/$1/build/CMakeCache.txt"
}

# The copy of /usr itself hides nothing: with every package there, both sets are on.
machine_without everything
if ! configure everything; then
    fail everything "a plain configure failed"
elif [ "$(setting everything FOUNTAIN_TESTS)" != ON ] ||
    [ "$(setting everything FOUNTAIN_BENCHMARKS)" != ON ]; then
    fail everything "the tests and the benchmarks are not both on; is every package of scripts/test.sh installed?"
fi

# A package, the sets that link what it brings, and the packages the line names.
while read -r package sets named; do
    sets=$(echo "$sets" | tr , ' ')
    machine_without "$package" "$package"
    if ! configure "$package"; then
        fail "$package" "a plain configure failed"
    else
        for option in FOUNTAIN_TESTS FOUNTAIN_BENCHMARKS; do
            case " $sets " in
            *" $option "*) expected=OFF ;;
            *) expected=ON ;;
            esac
            if [ "$(setting "$package" $option)" != $expected ]; then
                fail "$package" "a plain configure left $option $(setting "$package" $option), not $expected"
            fi
        done
    fi
    for option in $sets; do
        case=$package-$option
        mkdir -p "$work/$case"
        ln -s "$work/$package/root" "$work/$case/root"
        line="fountain: missing packages for $option: $(echo "$named" | tr , ' ') (scripts/test.sh installs them)"
        if configure "$case" -D$option=ON; then
            fail "$case" "a configure with $option on succeeded"
        elif ! grep -qxF "   $line" "$work/$case/log"; then
            fail "$case" "no line \"$line\""
        elif [ "$(grep -c 'CMake Error' "$work/$case/log")" != 1 ] ||
            ! grep -q '^CMake Error at CMakeLists.txt:[0-9]* (message):$' "$work/$case/log" ||
            grep -q 'Call Stack' "$work/$case/log"; then
            fail "$case" "it said more than the line"
        fi
    done
done <<EOF
libgtest-dev FOUNTAIN_TESTS libgtest-dev
libgmock-dev FOUNTAIN_TESTS libgmock-dev
libxtst-dev FOUNTAIN_TESTS,FOUNTAIN_BENCHMARKS libxtst-dev
libxdamage-dev FOUNTAIN_TESTS,FOUNTAIN_BENCHMARKS libxdamage-dev
libxrandr-dev FOUNTAIN_TESTS,FOUNTAIN_BENCHMARKS libxrandr-dev
libpng-dev FOUNTAIN_TESTS,FOUNTAIN_BENCHMARKS libpng-dev
libbenchmark-dev FOUNTAIN_BENCHMARKS libbenchmark-dev
EOF
exit $failed
