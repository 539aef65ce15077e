// PLACEHOLDER until the icons are drawn: every icon blank.
#include "lcd/icons.h"
const std::array<uint8_t, 1024> IconSheet{};
