# Compiler, linker and cache settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Game maths must round the same way everywhere, hence no fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string and std::variant when optimising.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    add_compile_options(
        "$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
endif()

set(LODESTEP_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(LODESTEP_SANITIZERS)
    add_compile_options(-fsanitize=${LODESTEP_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LODESTEP_SANITIZERS})
endif()

# Coverage for libFuzzer everywhere; only the fuzz targets link its main (tests/fuzz/).
option(LODESTEP_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)
if(LODESTEP_FUZZ)
    # clang 14 cannot lay out the function check's prologue beside the coverage sections.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

find_program(LODESTEP_CCACHE ccache)
if(LODESTEP_CCACHE)
    # Relative paths let several checkouts share one cache; the rest admits precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${LODESTEP_CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()

# gold, as mold 1.10 pulls archive members that nothing calls, whose own references then fail.
add_link_options(-fuse-ld=gold)
