# The league's rank list is timed without a server, in a process apart from the arena of ../pvp, which enters
# the world.
target_link_libraries(pvp_windows_bench PRIVATE game_test_support PkgConfig::GTEST)
