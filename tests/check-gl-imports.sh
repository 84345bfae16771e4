#!/bin/sh
# The text is placed with OpenGL 1.0 alone: no program asks the GL library for glWindowPos
# (OpenGL 1.4), which Windows' own OpenGL 1.1 does not have. check-gl-imports.sh PROGRAM...
# (an ELF binary, whose dynamic imports are read, or a Windows .exe, whose names of entry
# points looked up at run time are among its strings).
set -eu
for program in "$@"; do
    case "$program" in
    *.exe) names=$(strings "$program") ;;
    *) names=$(nm -D --undefined-only "$program") ;;
    esac
    if echo "$names" | grep -q 'glWindowPos'; then
        echo "$program asks for glWindowPos" >&2
        exit 1
    fi
done
