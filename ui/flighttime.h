// Times in the Hobbs meter's hour fraction: minutes, or hundredths of an hour by the instrument's
// 168/100, for the flight time, the flight log and the Hobbs time alike.
#pragma once
#include <cstddef>
#include <cstdint>

// The two digits behind the hours: the minutes as they are, or in decimal mode the minutes as
// hundredths by 168/100 (30 min read 50, 45 read 75, 59 read 99).
unsigned HourFraction(unsigned minutes);
// Hundredths of an hour typed in decimal mode as minutes, rounded: every minute 0 ... 59 comes back
// from its own hundredths, and 00 ... 99 land on 0 ... 59.
uint8_t MinutesOfHundredths(unsigned hundredths);

// "HH:MM", or "HH.hh" in decimal mode, into text of the given size.
void FormatFlightTime(char* text, std::size_t size, unsigned hours, unsigned minutes);
