# The master code that replaces a forgotten Hobbs code is a build setting. Its value is written
# into one generated source file and nowhere else: never onto a compiler command line, never into
# a message.

# OUT is TEXT as a plain decimal number when TEXT is exactly four decimal digits (0000 ... 9999),
# with the leading zeros dropped so that C++ does not read 0123 as octal; otherwise OUT is empty.
function(tq5_master_code_number text out)
  if(text MATCHES "^[0-9][0-9][0-9][0-9]$")
    math(EXPR number "1${text} - 10000")
    set(${out} "${number}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Writes FILE, the one source file that holds the master code NUMBER.
function(tq5_master_code_source number file)
  set(TQ5_MASTER_CODE_NUMBER "${number}")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../ui/mastercode.cpp.in ${file} @ONLY)
endfunction()

# The setting as every build of the instrument has it (the desktop's, the page's, the firmware's):
# TQ5_MASTER_CODE in the cache, the instrument's own TQ5_DEFAULT_MASTER_CODE unless the build sets
# another four-digit code, checked, and written into FILE. Sets TQ5_MASTER_CODE_NUMBER.
macro(tq5_master_code file)
  set(TQ5_DEFAULT_MASTER_CODE 6930)
  set(TQ5_MASTER_CODE ${TQ5_DEFAULT_MASTER_CODE} CACHE STRING
      "Four-digit master code accepted on ENTER CURRENT CODE")
  mark_as_advanced(TQ5_MASTER_CODE)
  tq5_master_code_number("${TQ5_MASTER_CODE}" TQ5_MASTER_CODE_NUMBER)
  if(TQ5_MASTER_CODE_NUMBER STREQUAL "")
    message(FATAL_ERROR "TQ5_MASTER_CODE must be exactly four decimal digits (0000 to 9999)")
  endif()
  tq5_master_code_source(${TQ5_MASTER_CODE_NUMBER} ${file})
endmacro()
