# The ThreadSanitizer build: the compose worker is the program's only thread of its own, and this
# build runs its tests alone (the worker, the groups it lists, and nothing of the windows), so
# that the check stays a minute's work beside the sanitized test run.
enable_testing()
find_package(GTest REQUIRED)
add_executable(compose_worker_tsan
  features/trade/lotto_groups.cpp
  features/trade/compose_worker.cpp
  features/trade/tests/compose_worker_test.cpp)
target_include_directories(compose_worker_tsan PRIVATE "${CMAKE_SOURCE_DIR}")
target_compile_options(compose_worker_tsan PRIVATE -Wall -Wextra -fsanitize=thread
                       -fno-omit-frame-pointer)
target_link_options(compose_worker_tsan PRIVATE -fsanitize=thread)
target_link_libraries(compose_worker_tsan PRIVATE GTest::gtest_main)
add_test(NAME compose_worker_tsan COMMAND compose_worker_tsan)
# A race report fails the test.
set_tests_properties(compose_worker_tsan PROPERTIES
  ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
