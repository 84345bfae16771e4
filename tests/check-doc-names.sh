#!/bin/sh
# Every name of the kit's that the pages quote in backticks (of..., OF_...) is in the code: a
# rename that leaves a page naming what is gone fails here. The Cocoa window, tried on paper
# only, has none. check-doc-names.sh SOURCE_DIR
set -eu
cd "$1"
status=0
names=$(grep -oh '`[^`]*`' README.md docs/*.md | tr -d '`' |
    grep -oE '(^|[^A-Za-z0-9_])(of[A-Z][A-Za-z0-9_]*|OF_[A-Z0-9_]*)' |
    sed 's/^[^oO]*//' | sort -u)
for name in $names; do
    case "$name" in *Cocoa*) continue ;; esac
    # OF_KEY_* names the family.
    case "$name" in
    *_) found=$(grep -rl -- "$name" kit app particles || true) ;;
    *) found=$(grep -rlw -- "$name" kit app particles tests bench || true) ;;
    esac
    if [ -z "$found" ]; then
        echo "the pages name $name, which the code does not have" >&2
        status=1
    fi
done
exit $status
