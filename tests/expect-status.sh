#!/bin/sh
# Runs a command and passes only when it ends with exactly the given status:
#   expect-status.sh STATUS COMMAND [ARGUMENT...]
# (a test program that must fail, and fail the way a failing test does, not by crashing).
set -u
expected=$1
shift
"$@" >/dev/null
status=$?
if [ "$status" -ne "$expected" ]; then
    echo "expected status $expected, got $status from: $*" >&2
    exit 1
fi
