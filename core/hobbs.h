// The Hobbs meter and the maintenance countdown, advanced once per instrument second.
#pragma once
#include <cstdint>

// The Hobbs hours stop here: the meter's count never wraps.
constexpr uint32_t HOBBS_HOURS_LIMIT = 10000;
// The most maintenance hours the three digits of SET MAINT TIME enter.
constexpr uint32_t MAINT_HOURS_MAX = 999;
// The largest Hobbs code four digits give; 0 is no code.
constexpr uint32_t HOBBS_CODE_MAX = 9999;

void AdvanceHobbsClock();
