// Writes an LCD picture as a PNG file: each pixel a scale x scale block, lit black, unlit grey;
// the file is exactly `path`, false when it cannot be written (with errno giving the cause when the
// system gave one).
#pragma once
#include <cstdint>

#include "lcd/lcd.h"

bool WriteLcdPng(const char* path, int scale, const uint8_t (&buffer)[LCD_BYTES] = LcdBuffer);
