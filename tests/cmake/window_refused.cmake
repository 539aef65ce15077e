# A configure with TQ5_WINDOW other than ON or OFF stops with an error that names the two values.
# Run with cmake -DSOURCE=... -DBINARY=... -P.
foreach(value "" "YES" "maybe")
  file(REMOVE_RECURSE ${BINARY})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja "-DTQ5_WINDOW=${value}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "TQ5_WINDOW of '${value}' was accepted")
  endif()
  # CMake wraps the lines of its error messages.
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
  if(NOT flat MATCHES "TQ5_WINDOW is ON \\(build the window and the tools that need Qt 6\\) or OFF \\(build without Qt\\), not \"${value}\"")
    message(FATAL_ERROR "no word on the window setting for '${value}':\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE ${BINARY})
