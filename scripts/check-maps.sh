#!/usr/bin/env bash
# Opens every map in Tiled, which must find its tilesets and the picture of every tile.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME=$work XDG_RUNTIME_DIR=$work

count=0
for map in content/Maps/*.json; do
    [[ $map == */tileset_* ]] && continue
    tiled --embed-tilesets --export-map tmx "$map" "$work/map.tmx"
    # Tiled carries on without what it cannot read: such a tileset has no name, and such a picture no size.
    if grep -E '<image source=|<tileset ' "$work/map.tmx" | grep -vE ' name="[^"]+".* tilecount="[1-9]'; then
        echo "$map: Tiled cannot read the above" >&2
        exit 1
    fi
    count=$((count + 1))
done
echo "$count maps open in Tiled"
