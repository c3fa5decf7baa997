set(WM_ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation of the engine, the codec and the tools")
set(WM_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation of the game's own code")
option(WM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(WM_FUZZ_COVERAGE "Instrument all code for libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives refer to their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

find_program(CCACHE ccache)
if(CCACHE)
    # What ccache needs to work with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
        ${CCACHE})
endif()

add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct
    -gline-tables-only -fno-omit-frame-pointer
    # Formulas must round as written, and sums of values from a server may wrap.
    -ffp-contract=off -fwrapv
    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _GLIBCXX_ASSERTIONS)
option(WM_SHARED "Link the project's own libraries as shared libraries" OFF)
if(WM_SHARED)
    # Programs too, as they share the precompiled headers of the libraries. A library whose classes only register
    # themselves is still needed.
    add_compile_options(-fPIC)
    add_link_options(-fuse-ld=mold)
else()
    # Each function and datum in a section of its own, so that the link drops what nothing reaches and folds
    # the identical ones that nothing compares by address: code that is not there is not resident.
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(-fuse-ld=mold LINKER:--as-needed LINKER:--gc-sections LINKER:--icf=safe)
endif()

if(WM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
if(WM_FUZZ_COVERAGE)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
