set(WM_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

# A tier is an optimisation level with its precompiled header, one of the precompiled*.h beside this file.
# Each header includes the one of the layer below. The first header's time stamp is the one that CMake gives the
# file it generates, so each tier's must be a file of its own for a change of the list to rebuild the header.
function(wm_add_tier tier optimisation header)
    add_library(${tier}_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    add_library(${tier}_flags INTERFACE)
    target_compile_options(${tier}_flags INTERFACE ${optimisation})
    target_link_libraries(${tier}_flags INTERFACE third_party)
    target_link_libraries(${tier}_pch PRIVATE ${tier}_flags)
    target_precompile_headers(${tier}_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
endfunction()

wm_add_tier(engine ${WM_ENGINE_OPTIMISATION} precompiled.h)
wm_add_tier(game ${WM_GAME_OPTIMISATION} precompiled_game.h)
wm_add_tier(sandbox ${WM_GAME_OPTIMISATION} precompiled_sandbox.h)
target_link_libraries(sandbox_flags INTERFACE outside_the_client)
wm_add_tier(test -O0 precompiled_test.h)
target_link_libraries(test_flags INTERFACE PkgConfig::GTEST outside_the_client)
target_include_directories(test_flags INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(test_flags INTERFACE
    WM_CONTENT_DIR="${WM_CONTENT_DIR}" WM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
wm_add_tier(game_test -O0 precompiled_game_test.h)
target_link_libraries(game_test_flags INTERFACE test_flags)

function(wm_use_tier target tier)
    target_link_libraries(${target} PRIVATE ${tier}_flags)
    target_precompile_headers(${target} REUSE_FROM ${tier}_pch)
endfunction()

# Every source file below the folders, but for the main.cpp of a program.
function(wm_glob result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds the sources as library `name`, and that to the interface target `group`. It is linked whole because
# classes register themselves from their own files.
# Shared, each program is small and all of them use one copy, which the instrumented builds need to fit on a disk.
# The test tiers stay static: the test framework's own state must exist once, in the program.
function(wm_add_library name tier group)
    if(NOT ARGN)
        return()
    endif()
    if(WM_SHARED AND NOT tier MATCHES "test$")
        add_library(${name} SHARED ${ARGN})
        target_link_libraries(${group} INTERFACE ${name})
    else()
        add_library(${name} STATIC ${ARGN})
        target_link_libraries(${group} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
    endif()
    wm_use_tier(${name} ${tier})
endfunction()

function(wm_subfolders result)
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    list(FILTER entries EXCLUDE REGEX "\\.")
    list(REMOVE_ITEM entries ${ARGN})
    set(${result} ${entries} PARENT_SCOPE)
endfunction()
