// Screen furniture: title line, menu rows, scroll indicator, icons.
#pragma once
#include <cstdint>

void DrawTitle(const char* text);
void DrawTitleConst(const char* text);
void DrawRowText(uint8_t x, uint8_t y, const char* text, uint8_t inverse);
void DrawMenuRow(uint8_t line, const char* label, const char* value);
void DrawMenuRowConstLabel(uint8_t line, const char* label, const char* value);
void DrawMenuRowConst(uint8_t line, const char* label, const char* value);
void DrawScrollIndicator(uint8_t index, uint8_t count);
void LcdIcon(uint8_t number);
