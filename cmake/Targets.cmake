# Where built assets go. The game looks here, relative to its executable.
set(QUORVANE_ASSET_DIR ${CMAKE_BINARY_DIR}/share/quorvane)

# Parsing these is most of the time that a source file takes to compile. The remaining arguments are further headers.
function(quorvane_precompile target)
    target_precompile_headers(${target} PRIVATE
        <fmt/format.h> <glm/common.hpp> <glm/ext/quaternion_float.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp>
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
        <set> <span> <string> <variant> <vector> ${ARGN})
endfunction()

# A library of every source file in `folder` and below. The remaining arguments are what it links.
function(quorvane_library target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARGN})
    quorvane_precompile(${target})
endfunction()

# Builds the given files as part of `assets`, under a target of their own.
function(quorvane_assets target)
    add_custom_target(${target} DEPENDS ${ARGN})
    add_dependencies(assets ${target})
    set_property(GLOBAL APPEND PROPERTY QUORVANE_ASSET_FILES ${ARGN})
endfunction()

# Copies the files under assets/ that match the patterns, keeping their paths.
function(quorvane_copy_assets target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${ARGN})
    foreach(file IN LISTS files)
        add_custom_command(OUTPUT ${QUORVANE_ASSET_DIR}/${file}
            COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${QUORVANE_ASSET_DIR}/${file}
            DEPENDS ${PROJECT_SOURCE_DIR}/assets/${file} VERBATIM)
        list(APPEND copies ${QUORVANE_ASSET_DIR}/${file})
    endforeach()
    quorvane_assets(${target} ${copies})
endfunction()
