// One entry of the flight log as a row of text: its number, then its time.
#pragma once
#include <cstdint>

// Entry `index` (0 ... 23) on the row y = (index - firstIndex) x 8 + baseY, at the left edge, not
// inverted: "N: " directly followed by HH:MM, HH.hh in decimal mode, or "-----" for an empty entry.
// Entries 10 to 24 are one character wider; the times do not line up in a column.
void DrawFlightLogRow(uint8_t index, uint8_t baseY, uint8_t firstIndex);
