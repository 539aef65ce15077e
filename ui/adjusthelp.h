// The help lines of the adjust and time-entry screens: which keys change the value, and what.
#pragma once
#include <cstdint>
#include <initializer_list>

// "USE { } OR ~" (up and down triangles, the circular arrow: F1, F2, the knob), "TO ADJUST THE"
// and then the lines naming the value, each centred on column 57, from row `top` every `spacing`
// rows.
void DrawAdjustHelp(uint8_t top, uint8_t spacing, std::initializer_list<const char*> what);
