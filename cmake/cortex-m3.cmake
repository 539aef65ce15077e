# Cross-building the instrument as firmware for QEMU's mps2-an385 board (a Cortex-M3) with
# Debian's gcc-arm-none-eabi and newlib-nano:
#   cmake -S firmware -B build/firmware -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/cortex-m3.cmake
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)

find_program(TQ5_ARM_NONE_EABI_CXX arm-none-eabi-g++)
if(NOT TQ5_ARM_NONE_EABI_CXX)
  message(FATAL_ERROR "There is no Cortex-M C++ compiler (arm-none-eabi-g++): install the Debian "
                      "packages gcc-arm-none-eabi, libnewlib-arm-none-eabi and "
                      "libstdc++-arm-none-eabi-newlib (tools/deps.sh does)")
endif()
set(CMAKE_CXX_COMPILER ${TQ5_ARM_NONE_EABI_CXX})
# The compiler cannot link a program without the board's startup and linker script.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_CXX_FLAGS_INIT "-mcpu=cortex-m3 -mthumb")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mcpu=cortex-m3 -mthumb --specs=nano.specs -nostartfiles")
