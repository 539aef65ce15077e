# The firmware in the host build: the image, built by the ARM compiler as a project of its own
# (firmware/CMakeLists.txt) into build/firmware/, and tq5-firmware-run, which turns a script into
# the board's stimulus table and runs the image in QEMU. Without the compiler (tools/deps.sh
# installs it) both are left out, and so are their tests.
find_program(TQ5_ARM_NONE_EABI_CXX arm-none-eabi-g++)
if(NOT TQ5_ARM_NONE_EABI_CXX)
  message(STATUS "No arm-none-eabi-g++: the firmware and its tests are left out (install the "
                 "Debian packages gcc-arm-none-eabi, libnewlib-arm-none-eabi and "
                 "libstdc++-arm-none-eabi-newlib)")
  return()
endif()

include(ExternalProject)
set(TQ5_FIRMWARE_DIR ${CMAKE_BINARY_DIR}/firmware)
set(TQ5_FIRMWARE_IMAGE ${TQ5_FIRMWARE_DIR}/tq5-firmware.elf)
# The master code goes into the firmware build's cache, as into this one's.
ExternalProject_Add(tq5firmware
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/firmware
  BINARY_DIR ${TQ5_FIRMWARE_DIR}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/cortex-m3.cmake
             -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
  CMAKE_CACHE_ARGS -DTQ5_MASTER_CODE:STRING=${TQ5_MASTER_CODE}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${TQ5_FIRMWARE_IMAGE})

add_executable(tq5-firmware-run firmware/runner/main.cpp firmware/runner/stimulustable.cpp)
target_link_libraries(tq5-firmware-run PRIVATE tq5scripting)
target_compile_definitions(tq5-firmware-run PRIVATE TQ5_FIRMWARE_IMAGE="${TQ5_FIRMWARE_IMAGE}")
add_dependencies(tq5-firmware-run tq5firmware)
