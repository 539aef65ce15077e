// Text renderers for the three fonts; positions are 8-bit and wrap modulo 256.
#pragma once
#include <cstdint>

// Const variants copy the text into a working buffer of this size first (at most 31 characters).
constexpr int TEXT_BUFFER_SIZE = 32;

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
