// The LCD picture out of the driver as text on a stream.
#pragma once
#include <cstdint>
#include <cstdio>

#include "lcd/lcd.h"

// 64 lines of 114 characters, '#' lit and '.' unlit.
void PrintLcd(std::FILE* out, const uint8_t (&lcd)[LCD_BYTES]);
