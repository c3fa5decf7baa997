set(WM_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

# A tier is an optimisation level with its precompiled header.
function(wm_add_tier tier optimisation)
    add_library(${tier}_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    add_library(${tier}_flags INTERFACE)
    target_compile_options(${tier}_flags INTERFACE ${optimisation})
    target_link_libraries(${tier}_flags INTERFACE third_party)
    target_link_libraries(${tier}_pch PRIVATE ${tier}_flags)
    target_precompile_headers(${tier}_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h ${ARGN})
endfunction()

wm_add_tier(engine ${WM_ENGINE_OPTIMISATION})
wm_add_tier(game ${WM_GAME_OPTIMISATION})
wm_add_tier(test -O0 <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_flags INTERFACE PkgConfig::GTEST)
target_compile_definitions(test_flags INTERFACE
    WM_CONTENT_DIR="${WM_CONTENT_DIR}" WM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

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
# The test tier stays static: the test framework's own state must exist once, in the program.
function(wm_add_library name tier group)
    if(NOT ARGN)
        return()
    endif()
    if(WM_SHARED AND NOT tier STREQUAL test)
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
