#!/bin/sh
# A window layer meets the shared kit through its seam (kit/ofPlatform.h) and nothing else: of
# the shared kit's headers, the files in every folder under kit/ (each layer's, each drawing
# backend's, each system's) include only those the seam names, and none reads the kit's state.
# A new folder is held to it without being listed here. check-seam.sh SOURCE_DIR
set -eu
cd "$1/kit"
allowed="ofPlatform.h ofAppBaseWindow.h ofKeys.h ofDisplayScale.h ofDrawing.h"
# What a drawing backend draws from: the shared geometry and the font.
allowed="$allowed ofScreenTransforms.h ofBitmapFont.h"
status=0
for folder in */; do
    for file in "$folder"*; do
        [ -f "$file" ] || continue
        for header in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file"); do
            # The shared kit's own headers are the ones at the top of kit/.
            [ -f "$header" ] || continue
            case " $allowed " in
            *" $header "*) ;;
            *)
                echo "kit/$file includes $header, which is past the seam" >&2
                status=1
                ;;
            esac
        done
        if grep -qE 'ofKit\(\)|ofLoop\(\)' "$file"; then
            echo "kit/$file reaches past the seam into the kit's state" >&2
            status=1
        fi
    done
done
exit $status
