// The colour rule in integer steps per channel, so that every front end paints the same bytes.
#include "engine/lcdcolours.h"

#include "ui/editors.h"

namespace {

// Without the backlight the background loses half its tint and three eighths of its light.
constexpr uint32_t DIM_NUMERATOR = 5;
constexpr uint32_t DIM_DENOMINATOR = 8;
// Each step above the factory contrast takes 3/256 of the light off the background.
constexpr uint32_t DARKEN_PER_STEP = 3;
constexpr uint32_t FULL = 256;
// At contrast 0 a lit pixel has faded 3/4 of the way to the background: a faint shadow, still
// darker than any background the darkening above the factory step gives.
constexpr uint32_t FADE_AT_ZERO_NUMERATOR = 3;
constexpr uint32_t FADE_AT_ZERO_DENOMINATOR = 4;

constexpr uint32_t Channel(uint32_t rgb, int shift) {
    return (rgb >> shift) & 0xFFu;
}

// Applies `f` to each of the three channels.
template <typename F> constexpr uint32_t EachChannel(uint32_t rgb, F f) {
    return f(Channel(rgb, 16)) << 16 | f(Channel(rgb, 8)) << 8 | f(Channel(rgb, 0));
}

// The background without the backlight: each channel halfway to the grey of the three, then dimmed.
constexpr uint32_t WithoutBacklight(uint32_t rgb) {
    const uint32_t grey = (Channel(rgb, 16) + Channel(rgb, 8) + Channel(rgb, 0)) / 3;
    return EachChannel(
        rgb, [grey](uint32_t c) { return (c + grey) / 2 * DIM_NUMERATOR / DIM_DENOMINATOR; });
}

}  // namespace

LcdColours LcdColoursFor(uint8_t contrast, bool backlight) {
    const uint32_t step = contrast > CONTRAST_MAX ? CONTRAST_MAX : contrast;
    uint32_t unlit = backlight ? LCD_UNLIT_RGB : WithoutBacklight(LCD_UNLIT_RGB);
    if (step > LCD_CONTRAST_FACTORY) {
        const uint32_t keep = FULL - DARKEN_PER_STEP * (step - LCD_CONTRAST_FACTORY);
        unlit = EachChannel(unlit, [keep](uint32_t c) { return c * keep / FULL; });
    }
    uint32_t lit = LCD_LIT_RGB;  // black, from the factory step up; fading from black to the
                                 // background is then a share of the background's channels
    if (step < LCD_CONTRAST_FACTORY) {
        // The share of the way from black to the background, (factory - step) / factory of 3/4.
        const uint32_t num = (LCD_CONTRAST_FACTORY - step) * FADE_AT_ZERO_NUMERATOR;
        constexpr uint32_t den = LCD_CONTRAST_FACTORY * FADE_AT_ZERO_DENOMINATOR;
        lit = EachChannel(unlit, [num](uint32_t c) { return c * num / den; });
    }
    return {lit, unlit};
}
