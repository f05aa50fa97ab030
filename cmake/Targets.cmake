# How our libraries and programs are declared.

# Library headers only, so that no change of ours rebuilds the precompiled header.
set(SALTMARROW_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <cstring> <deque> <functional> <list> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <fmt/core.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/ext/quaternion_float.hpp> <nlohmann/json_fwd.hpp>)

# Every source file in and below a folder, but for main.cpp and, unless they are wanted, the debug tools.
function(saltmarrow_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT SALTMARROW_DEBUG_TOOLS)
        list(FILTER sources EXCLUDE REGEX "/debug/")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(saltmarrow_library name)
    saltmarrow_sources(sources ${name})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} PRIVATE ${SALTMARROW_PRECOMPILED_HEADERS})
endfunction()

# The layers are linked whole, since behaviours register themselves and nothing else refers to them.
function(saltmarrow_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PRECOMPILED_FROM" "SOURCES;LAYERS")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LAYERS})
    list(JOIN ARG_LAYERS "," layers)
    set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${layers}")
    if(ARG_PRECOMPILED_FROM)
        target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED_FROM})
    else()
        target_precompile_headers(${name} REUSE_FROM game)
    endif()
endfunction()
