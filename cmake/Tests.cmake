# The test suite (tests/**/*_test.cpp, one binary) and the benchmarks (bench/*_bench.cpp). Tests and
# benchmarks read their fixtures from the source and build trees by absolute path; the programs never do.
if(BRINEWICK_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*_test.cpp)
  # The desktop backend's tests build with it (cmake/Desktop.cmake adds them).
  file(GLOB_RECURSE DESKTOP_TESTS CONFIGURE_DEPENDS tests/platform/backend/desktop/*_test.cpp)
  list(FILTER TEST_SOURCES EXCLUDE REGEX "tests/platform/backend/desktop/")
  file(GLOB_RECURSE TEST_SUPPORT CONFIGURE_DEPENDS tests/support/*.cpp)
  add_executable(brinewick_tests ${TEST_SOURCES} ${TEST_SUPPORT})
  target_include_directories(brinewick_tests PRIVATE tests)
  target_link_libraries(brinewick_tests PRIVATE brinewick_game nlohmann_json::nlohmann_json GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(brinewick_tests PRIVATE BRINEWICK_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets"
    BRINEWICK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" BRINEWICK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  brinewick_warnings(brinewick_tests)
  gtest_discover_tests(brinewick_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endif()

if(BRINEWICK_BENCHMARKS)
  find_package(benchmark REQUIRED)
  file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*_bench.cpp)
  # The benchmarks measure the same sample save the tests use.
  add_executable(brinewick_bench ${BENCH_SOURCES} tests/support/SaveSamples.cpp)
  target_include_directories(brinewick_bench PRIVATE tests)
  target_link_libraries(brinewick_bench PRIVATE brinewick_game benchmark::benchmark benchmark::benchmark_main)
  brinewick_warnings(brinewick_bench)
endif()
