// Text renderers for the three fonts; positions are 8-bit and wrap modulo 256.
#pragma once
#include <cstdint>

// Const variants copy the text into a working buffer of this size first (at most 31 characters).
constexpr int TEXT_BUFFER_SIZE = 32;

// The 8x8 renderer's height and video flags, so that a call reads as words:
// LcdText8Const(0, 56, " RESET ", single, inverse). The flags count as on only when exactly 1.
enum TextHeight : uint8_t { single = 0, doubleHeight = 1 };
enum TextVideo : uint8_t { normal = 0, inverse = 1 };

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
