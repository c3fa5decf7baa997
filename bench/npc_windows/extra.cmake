# The challenge window is timed without a server, in a process apart from the village of ../npcs, which enters
# the world: a game starts once a process.
target_link_libraries(npc_windows_bench PRIVATE game_test_support PkgConfig::GTEST)
