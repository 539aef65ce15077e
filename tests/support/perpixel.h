// The drawing routines as they were first written, pixel by pixel through one plot routine: the
// reference the page-byte drawing of lcd/ is proved equal to, and measured against. Same names,
// arguments and effects on LcdBuffer as the library's routines.
#pragma once
#include <cstdint>

namespace perpixel {

uint8_t LcdGetPixel(uint8_t x, uint8_t y);
void LcdPutPixel(uint8_t x, uint8_t y, uint8_t mode);
void LcdLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t mode);
void LcdRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode);
void LcdFillRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode);

void LcdText8(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse);
void LcdText8Const(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse);
void LcdText8Centred(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse);
void LcdText8CentredConst(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight,
                          uint8_t inverse);

void LcdTextSmall(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom);
void LcdTextSmallConst(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom);
void LcdTextSmallCentred(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom);
void LcdTextSmallCentredConst(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom);

void LcdBigText(uint8_t x, uint8_t y, const char* text);

void LcdIcon(uint8_t number);

}  // namespace perpixel
