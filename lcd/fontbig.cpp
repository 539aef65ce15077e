// PLACEHOLDER until the big digits are drawn: every glyph blank.
#include "lcd/fonts.h"
const std::array<uint8_t, BIGDIGIT_COUNT * BIGDIGIT_BYTES> BigDigitFont{};
