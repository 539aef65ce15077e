// PLACEHOLDER until the 8x8 font is drawn: every glyph blank.
#include "lcd/fonts.h"
const std::array<uint8_t, FONT8X8_COUNT * 8> Font8x8{};
