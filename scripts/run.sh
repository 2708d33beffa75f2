#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game.
source "$(dirname "$0")/common.sh"

install_packages play
build release lodestep
exec "$root/build/release/bin/lodestep" "$@"
