# The libraries; scripts/packages.txt lists the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(CMARK REQUIRED IMPORTED_TARGET libcmark)

# What every target of ours is compiled with.
add_library(saltmarrow_common INTERFACE)
target_include_directories(saltmarrow_common INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(saltmarrow_common INTERFACE GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS _REENTRANT
    $<$<BOOL:${SALTMARROW_DEBUG_TOOLS}>:SALTMARROW_DEBUG_TOOLS>)
target_link_libraries(saltmarrow_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
