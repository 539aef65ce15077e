// The LCD as a PNG file, as tq5-script's `shot` draws it (each LCD pixel a scale x scale block in
// the panel's lit and unlit colours), written without a compression library: the page has none.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/lcdcolours.h"
#include "lcd/lcd.h"

std::vector<uint8_t> LcdPngBytes(const uint8_t (&lcd)[LCD_BYTES], LcdColours colours, int scale);
