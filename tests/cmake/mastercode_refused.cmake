# A configure with a master code that is not four decimal digits stops with an error, and the
# error does not repeat the value given. Run with cmake -DSOURCE=... -DBINARY=... -P.
include(${CMAKE_CURRENT_LIST_DIR}/configurerefused.cmake)
foreach(value "69301" "12a4")
  tq5_expect_configure_refused("a master code of '${value}'"
    "TQ5_MASTER_CODE must be exactly four decimal digits" output -DTQ5_MASTER_CODE=${value})
  string(FIND "${output}" "${value}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the refused value '${value}' is repeated in the output")
  endif()
endforeach()
