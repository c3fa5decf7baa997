# The whole client runs against the sandbox, as in a journey.
target_link_libraries(windows_bench PRIVATE game_test_support PkgConfig::GTEST)
