# The few kinds of target this project has. Sources are found by folder.

# Builds a precompiled header once, for every target that names it in lodestep_precompile.
function(lodestep_precompiled_header name)
    set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(LODESTEP_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/geometric.hpp>)
lodestep_precompiled_header(lodestep_pch ${LODESTEP_COMMON_HEADERS})

function(lodestep_precompile target header)
    target_precompile_headers(${target} REUSE_FROM ${header})
endfunction()

# Sets `result` to the .cpp files below `folder` that do not match the optional pattern.
function(lodestep_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(ARGN)
        list(FILTER sources EXCLUDE REGEX "${ARGN}")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# lodestep_layer(name [FOLDER folder] [EXCEPT pattern] [USES layer...] [LINKS library...])
function(lodestep_layer name)
    cmake_parse_arguments(ARG "" "FOLDER;EXCEPT" "USES;LINKS" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    lodestep_sources(sources ${ARG_FOLDER} ${ARG_EXCEPT})
    list(TRANSFORM ARG_USES PREPEND lodestep_)
    add_library(lodestep_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/lodestep_pch.cpp)
    target_include_directories(lodestep_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lodestep_${name} PUBLIC ${ARG_USES} fmt::fmt PRIVATE ${ARG_LINKS})
    lodestep_precompile(lodestep_${name} lodestep_pch)
endfunction()
