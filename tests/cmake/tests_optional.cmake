# Without GoogleTest or Google Benchmark the window still configures, with a line naming what is
# left out and the packages to install; a build that requires its tests (make test's) stops
# instead, naming the packages. Run with cmake -DSOURCE=... -DBINARY=... -P.
include(${CMAKE_CURRENT_LIST_DIR}/configurerefused.cmake)

file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
          -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(EXISTS ${BINARY}/build.ninja)
  file(READ ${BINARY}/build.ninja ninja)
endif()
file(REMOVE_RECURSE ${BINARY})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a configure without GoogleTest and Google Benchmark stopped:\n${output}")
endif()
foreach(line
    "No GoogleTest: the tests and benchmarks are left out (install the Debian packages libgtest-dev and libgmock-dev: make test does)"
    "No Google Benchmark: the benchmarks are left out (install the Debian package libbenchmark-dev: make test does)")
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line '${line}' in:\n${output}")
  endif()
endforeach()
if(NOT ninja MATCHES "build bin/tq5:" OR ninja MATCHES "bin/test_lcd")
  message(FATAL_ERROR "a configure without GoogleTest should have the window and no test programs")
endif()

tq5_expect_configure_refused("a required GoogleTest that is missing"
  "GoogleTest is missing: install the Debian packages libgtest-dev and libgmock-dev" output
  -DTQ5_REQUIRE_TESTS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
tq5_expect_configure_refused("a required Google Benchmark that is missing"
  "Google Benchmark is missing: install the Debian package libbenchmark-dev" output
  -DTQ5_REQUIRE_TESTS=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
