# The windows are timed in the fixture of their tests.
target_link_libraries(items_bench PRIVATE game_test_support)
