// The LCD's two colours, lit and unlit, as the panel's contrast and backlight make them: one rule
// for the window, the PNG writer and reader, the face picture and the contact sheet.
#pragma once
#include <cstdint>

#include "core/settings.h"

// The colours at the factory settings: black on the light grey of the face's LCD window.
constexpr uint32_t LCD_LIT_RGB = 0x000000;
constexpr uint32_t LCD_UNLIT_RGB = 0xC6CAC0;

// The contrast step power-on loads; the steps run 0 ... CONTRAST_MAX (57).
constexpr uint8_t LCD_CONTRAST_FACTORY = FACTORY_CONTRAST;

struct LcdColours {
    uint32_t lit = LCD_LIT_RGB;  // 0xRRGGBB
    uint32_t unlit = LCD_UNLIT_RGB;
    bool operator==(const LcdColours&) const = default;
};

// The glass at a contrast step (above the top step reads as the top) with the backlight on or off.
// Below the factory step the lit pixels fade toward the background, to a faint shadow at 0; above
// it they stay black and the background darkens, as an over-driven panel does; without the
// backlight the background is a darker, greyer tone. The factory step with the light on gives
// exactly LCD_LIT_RGB and LCD_UNLIT_RGB.
LcdColours LcdColoursFor(uint8_t contrast, bool backlight);
