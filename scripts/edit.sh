#!/usr/bin/env bash
# Installs what is missing, builds the room editor and starts it on this project's content: a saved
# room goes into assets/Resources/Config, and the server's height grids into the build folder.
#
# The editor reads and writes a "server copy" of the game-play table and the terrain files. Here
# both are links to the project's own files, so a save never writes outside the project and no
# stale copy of the table can overwrite newer rooms.
source "$(dirname "$0")/common.sh"

preset=${LODESTEP_PRESET:-release}
install_packages play
build "$preset" lodestep-editor

dev_root=$root/build/$preset/editor-root
server=$dev_root/ServerConfig/Config
mkdir -p "$server/game"
ln -sfn "$root/assets/Resources/Config/GamePlayConfig.xml" "$server/GamePlayConfig.xml"
ln -sfn "$root/assets/Resources/Config/Map" "$server/Map"

exec "$root/build/$preset/bin/lodestep-editor" --content "$root/assets" --dev-root "$dev_root" "$@"
