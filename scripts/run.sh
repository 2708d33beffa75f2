#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it on the local server. Options go to the
# game. Run again with another --data-dir, it joins the running server as a second player.
source "$(dirname "$0")/common.sh"

preset=${LODESTEP_PRESET:-release}
bin=$root/build/$preset/bin
login_port=8443

# The server shares the game's content, and keeps its saves inside the game's data folder.
server_options=(--allow-console --login-port "$login_port")
needs_server=true
previous=
for word in "$@"; do
    case $previous in
        --content) server_options+=(--content "$word") ;;
        --data-dir) server_options+=(--data-dir "$word/server") ;;
    esac
    case $word in
        --content=*) server_options+=("$word") ;;
        --data-dir=*) server_options+=("$word/server") ;;
        -h | --help | --version) needs_server=false ;;
    esac
    previous=$word
done

is_server_running() {
    (: <"/dev/tcp/127.0.0.1/$login_port") 2>/dev/null
}

stop_children() {
    local running
    running=$(jobs -pr)
    [[ -z $running ]] || kill $running 2>/dev/null || true # one may have ended by itself
    wait
}

start_server() {
    coproc server { exec "$bin/lodestep-devserver" "${server_options[@]}"; }
    if ! read -r <&"${server[0]}"; then
        echo "The local server did not start." >&2
        exit 1
    fi
}

install_packages play
build "$preset" lodestep lodestep-devserver

trap stop_children EXIT
if $needs_server && ! is_server_running; then
    start_server
fi
"$bin/lodestep" --login-port "$login_port" "$@" &
wait $!
