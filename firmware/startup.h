// The board's start: the vector table and the reset handler in startup.cpp, and what they leave
// for the program to read back.
#pragma once
#include <cstdint>

// The stack's size, and the most of it used since reset: the reset handler paints the stack with
// a pattern, and the deepest word no longer holding it marks the high-water line.
uint32_t StackSize();
uint32_t StackHighWater();
