// The master code: on ENTER CURRENT CODE it stands in for a forgotten Hobbs code. Its value is
// set when the program is built and is only ever compared, never shown.
#pragma once
#include <cstdint>

// The typed code is the master code.
bool IsMasterCode(uint32_t code);
