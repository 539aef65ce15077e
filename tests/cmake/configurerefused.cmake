# The configure-refusal checks' shared half: configure SOURCE into a fresh BINARY with the given
# arguments, expect it to stop, and expect its message (CMake wraps the lines) to match `pattern`.
# `what` names the case in a failure; the output is handed back in `output_var`.
function(tq5_expect_configure_refused what pattern output_var)
  file(REMOVE_RECURSE ${BINARY})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja ${ARGN}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  file(REMOVE_RECURSE ${BINARY})
  if(result EQUAL 0)
    message(FATAL_ERROR "${what} was accepted")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
  if(NOT flat MATCHES "${pattern}")
    message(FATAL_ERROR "no word on ${what}:\n${output}")
  endif()
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()
