#!/usr/bin/env bash
# Installs what is missing, builds the room editor and starts it on this project's content, or on
# another data folder given with --content DIR (or --content=DIR): a saved room goes into that
# folder's Resources/Config, and the server's height grids into the build folder.
#
# The editor reads and writes a "server copy" of the game-play table and the terrain files. Here
# both are links to the content's own files, so a save never writes outside the content and the
# build folder, and no stale copy of the table can overwrite newer rooms. With --dev-root DIR the
# editor uses that folder as it is instead.
source "$(dirname "$0")/common.sh"

preset=${LODESTEP_PRESET:-release}
content=$root/assets
dev_root=
options=()
previous=
for word in "$@"; do
    case $previous in
        --content) content=$word ;;
        --dev-root) dev_root=$word ;;
    esac
    case $word in
        --content | --dev-root) ;;
        --content=*) content=${word#--content=} ;;
        --dev-root=*) dev_root=${word#--dev-root=} ;;
        *) [[ $previous == --content || $previous == --dev-root ]] || options+=("$word") ;;
    esac
    previous=$word
done
case $previous in
    --content | --dev-root)
        echo "$previous needs a folder." >&2
        exit 2
        ;;
esac
if [[ ! -d $content/Resources/Config ]]; then
    echo "$content is no data folder: it has no Resources/Config." >&2
    exit 2
fi
content=$(cd "$content" && pwd -P)

install_packages play
build "$preset" lodestep-editor

# One development root for each data folder, so that two of them never share a table.
if [[ -z $dev_root ]]; then
    dev_root=$root/build/$preset/editor-root
    if [[ $content != "$(cd "$root/assets" && pwd -P)" ]]; then
        dev_root=$root/build/$preset/editor-roots/$(basename "$content")-$(printf %s "$content" |
            md5sum | cut -c1-8)
    fi
    server=$dev_root/ServerConfig/Config
    mkdir -p "$server/game"
    ln -sfn "$content/Resources/Config/GamePlayConfig.xml" "$server/GamePlayConfig.xml"
    ln -sfn "$content/Resources/Config/Map" "$server/Map"
fi

exec "$root/build/$preset/bin/lodestep-editor" --content "$content" --dev-root "$dev_root" \
    "${options[@]}"
