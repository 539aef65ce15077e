// A flight time as the main display and the flight log show it, in the Hobbs meter's hour fraction.
#pragma once
#include <cstddef>

// "HH:MM", or "HH.hh" in decimal mode, where the minutes become hundredths by 168/100 (30 min read
// 50, 59 read 99), into text of the given size.
void FormatFlightTime(char* text, std::size_t size, unsigned hours, unsigned minutes);
