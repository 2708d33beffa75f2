#!/bin/sh
# Measures the game in a real window under Xvfb with software OpenGL, on 8 cores: the launch into
# the town with a saved account, frames and peak memory in the town, on its screens and in a boss
# room, and a bare SDL window's peak memory in the same setting. See docs/performance.md.
#   bench/window/measure.sh [build folder, by default build/release]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../../build/release}" && pwd)/bin
cores=${LODESTEP_CORES:-0-7}
work=$(mktemp -d)

cleanup() {
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display") LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy LODESTEP_SHOTS="${LODESTEP_SHOTS:-$work}"

mkdir -p "$work/server"
"$bin/lodestep-devserver" --allow-console --seed=1 --data-dir="$work/server" \
    --login-port=0 --game-port=0 --http-port=0 >"$work/server.out" 2>&1 &
server=$!
until grep -q '^ready' "$work/server.out" 2>/dev/null; do sleep 0.05; done
login=$(sed -n 's/^ready login=\([0-9]*\).*/\1/p' "$work/server.out")
http=$(sed -n 's/.* http=\([0-9]*\).*/\1/p' "$work/server.out")

drive() {
    taskset -c "$cores" "$bin/lodestep-drive" --data-dir="$work/client" --login-port="$login" \
        --version-url="http://127.0.0.1:$http/version" "$@"
}

echo "preparing the saved account and the boss stage (fast, headless)"
drive --fast "$here/prepare.lua" >/dev/null
# The first launch in a window warms the disk cache, as a player's machine is after a while.
drive --window "$here/town.lua" >/dev/null
for turn in 1 2 3; do
    drive --window "$here/town.lua" | grep '^measure'
done
drive --window --fast "$here/boss.lua" | grep '^measure'
for turn in 1 2 3; do
    printf 'measure bare_window %s\n' "$(taskset -c "$cores" "$bin/lodestep-bare-window")"
done
