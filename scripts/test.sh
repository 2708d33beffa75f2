#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
# usage: test.sh [release|dev|sanitize] [ctest option...]
source "$(dirname "$0")/common.sh"

preset=release
if [[ ${1:--} != -* ]]; then
    preset=$1
    shift
fi
install_packages tests
build "$preset"
cd "$root"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
