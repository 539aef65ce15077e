// What a fault of the memory's bytes means, in words, for messages. Host only (std::string): the
// board keeps its memory in RAM and says nothing.
#pragma once
#include <string>

#include "engine/memory.h"

// "wrong checksum (stored 0x..., computed 0x...)", "HobbsHours is 10001, outside 0 to 10000".
std::string MemoryFaultText(const MemoryFault& fault);
