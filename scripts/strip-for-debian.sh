#!/bin/sh
# strip as Debian's own packaging does it: the compiler's version notes go as well.
exec strip --remove-section=.comment --remove-section=.note "$@"
