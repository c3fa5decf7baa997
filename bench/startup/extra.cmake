# A program of its own, since the game starts once in a process.
target_link_libraries(startup_bench PRIVATE game_test_support PkgConfig::GTEST)
