// PLACEHOLDER until the small font is drawn: every glyph blank.
#include "lcd/fonts.h"
const std::array<uint8_t, SMALLFONT_COUNT * 5> SmallFont{};
