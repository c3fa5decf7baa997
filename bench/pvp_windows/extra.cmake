# The league's rank list is timed without a server, in a process apart from the arena of ../pvp, which enters
# the world: a game starts once a process, and what the arena's game leaves behind hid the list's window.
target_link_libraries(pvp_windows_bench PRIVATE game_test_support PkgConfig::GTEST)
