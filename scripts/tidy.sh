#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over src/, devserver/, tests/ and bench/.
# usage: tidy.sh [file regex]   (LODESTEP_TIDY_JOBS sets the parallel jobs, 4 by default)
source "$(dirname "$0")/common.sh"
install_packages clang

# A clang configuration of its own, without the precompiled header: clang-tidy cannot read one
# that GCC wrote, and without it each file has to include what it uses.
build_dir=$root/build/tidy
# The benchmarks are checked too, so a configuration from before that is made again.
if [[ ! -f $build_dir/compile_commands.json ]] ||
    grep -q '^LODESTEP_BENCH:BOOL=OFF' "$build_dir/CMakeCache.txt"; then
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
        -DLODESTEP_BENCH=ON >/dev/null
fi
# The tools' tests include a class that the view generator writes at build time.
if [[ ! -f $build_dir/generated/DialogPopView_Test.h ]]; then
    cmake --build "$build_dir" --parallel "${LODESTEP_TIDY_JOBS:-4}" --target generated-view >/dev/null
fi
run-clang-tidy -p "$build_dir" -j "${LODESTEP_TIDY_JOBS:-4}" -quiet \
    "${1:-^$root/(src|devserver|tests|bench)/}"
