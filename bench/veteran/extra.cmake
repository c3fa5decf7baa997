# A program of its own: the veteran's role and its hour are the whole process.
target_link_libraries(veteran_bench PRIVATE game_test_support PkgConfig::GTEST)
