# Cross-building for 64-bit ARM (aarch64) with Debian's cross compiler; the tests run under
# qemu-user on the ARM libraries of Debian's multiarch packages (libc6:arm64, libstdc++6:arm64,
# libpng16-16:arm64):
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64.cmake -DTQ5_WINDOW=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# TQ5_AARCH64_CXX may name another compiler; it must exist.
find_program(TQ5_AARCH64_CXX aarch64-linux-gnu-g++)
if(NOT TQ5_AARCH64_CXX OR NOT EXISTS "${TQ5_AARCH64_CXX}")
  message(FATAL_ERROR "There is no aarch64 C++ compiler (aarch64-linux-gnu-g++): install the "
                      "Debian package g++-aarch64-linux-gnu (tools/deps.sh does)")
endif()
set(CMAKE_CXX_COMPILER ${TQ5_AARCH64_CXX})

# The programs and tests run on this machine through the emulator, on the multiarch libraries in
# /lib/aarch64-linux-gnu. Not with -L /usr/aarch64-linux-gnu: under that copy of the C library,
# a program that forks (the tests that start tq5-script do) hangs in the child.
find_program(TQ5_QEMU_AARCH64 qemu-aarch64)
if(TQ5_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TQ5_QEMU_AARCH64})
else()
  message(WARNING "There is no qemu-aarch64: the programs build, but the tests cannot run here "
                  "(install the Debian package qemu-user)")
endif()
