#!/usr/bin/env bash
# Formats every C++ file; with --check, only reports those that need it.
source "$(dirname "$0")/common.sh"

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
