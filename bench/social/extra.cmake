# The windows are timed in the fixture of their tests.
target_link_libraries(social_bench PRIVATE game_test_support)
target_include_directories(social_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
