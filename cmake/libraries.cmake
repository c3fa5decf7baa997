find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SYSTEM_LIBRARIES REQUIRED QUIET IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 freetype2 stb tinygltf bullet libcurl openssl libsecret-1 zlib libarchive libzstd pugixml
    lua5.4-c++ fmt spdlog cpp-httplib)
# Only the text engine uses these, and it includes their headers by their folder, so nothing else needs their
# include paths.
pkg_check_modules(TEXT_SHAPING REQUIRED QUIET harfbuzz icu-uc)
pkg_check_modules(GTEST REQUIRED QUIET IMPORTED_TARGET gtest gmock)
pkg_check_modules(BENCHMARK REQUIRED QUIET IMPORTED_TARGET benchmark)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# One set of flags for all of our code, so that it can share precompiled headers. The linker drops what a
# program does not use.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::SYSTEM_LIBRARIES Threads::Threads Recast Detour)
target_include_directories(third_party SYSTEM INTERFACE ${RECAST_INCLUDE})
# The client sees only its own sources and the records generated from them.
target_include_directories(third_party INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)

# The sandbox, the tests, the benchmarks and the tools are included from the repository's root.
add_library(outside_the_client INTERFACE)
target_include_directories(outside_the_client INTERFACE ${PROJECT_SOURCE_DIR})
