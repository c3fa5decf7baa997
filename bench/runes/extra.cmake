# The formulas read the sample tables.
target_link_libraries(runes_bench PRIVATE game_test_support)
