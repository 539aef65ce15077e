# A cross build whose compiler is missing stops configuring and names the package to install.
# Run with cmake -DSOURCE=... -DBINARY=... -P.
file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DTQ5_WINDOW=OFF
          -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/cmake/aarch64.cmake
          -DTQ5_AARCH64_CXX=${BINARY}/no-such-compiler
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
file(REMOVE_RECURSE ${BINARY})
if(result EQUAL 0)
  message(FATAL_ERROR "a cross build without its compiler was configured")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
if(NOT flat MATCHES "install the Debian package g\\+\\+-aarch64-linux-gnu")
  message(FATAL_ERROR "no word on the package to install:\n${output}")
endif()
