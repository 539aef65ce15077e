# A configure with TQ5_WINDOW other than ON or OFF stops with an error that names the two values.
# Run with cmake -DSOURCE=... -DBINARY=... -P.
include(${CMAKE_CURRENT_LIST_DIR}/configurerefused.cmake)
foreach(value "" "YES" "maybe")
  tq5_expect_configure_refused("TQ5_WINDOW of '${value}'"
    "TQ5_WINDOW is ON \\(build the window and the tools that need Qt 6\\) or OFF \\(build without Qt\\), not \"${value}\""
    output "-DTQ5_WINDOW=${value}")
endforeach()
