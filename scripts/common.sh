# Shared by the scripts beside it: installing packages and building.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages play|tests|clang: those above the first section of packages.txt, and those of
# the section named.
install_packages() {
    local missing=() package
    for package in $(awk -v section="[$1]" 'BEGIN { isAbove = 1 } /^#/ || !NF { next }
            /^\[/ { isIn = $0 == section; isAbove = 0; next } isAbove || isIn' \
            "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local sudo=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root, and sudo is not installed. As root, run" >&2
            echo "  apt-get update && apt-get install ${missing[*]}" >&2
            echo "and then this script again." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >/dev/null
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
