# A configure with a master code that is not four decimal digits stops with an error, and the
# error does not repeat the value given. Run with cmake -DSOURCE=... -DBINARY=... -P.
foreach(value "69301" "12a4")
  file(REMOVE_RECURSE ${BINARY})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DTQ5_MASTER_CODE=${value}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "a master code of '${value}' was accepted")
  endif()
  # CMake wraps the lines of its error messages.
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
  if(NOT flat MATCHES "TQ5_MASTER_CODE must be exactly four decimal digits")
    message(FATAL_ERROR "no word on the master code setting for '${value}':\n${output}")
  endif()
  string(FIND "${output}" "${value}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the refused value '${value}' is repeated in the output")
  endif()
endforeach()
file(REMOVE_RECURSE ${BINARY})
