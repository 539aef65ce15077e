// Seeded random use of the instrument: everything a user can do, as lines of a tq5-script script.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// `count` events from `seed`: the five keys, slider positions, "KeyFast", "ON", "OFF" and time
// passing (single cycles, short and long waits). The same seed always gives the same events.
// A `cycle` comes only while the events have left the instrument on.
std::vector<std::string> RandomEvents(uint64_t seed, std::size_t count);
