// PLACEHOLDER until the furniture is written: draws nothing.
#include "lcd/furniture.h"
void DrawTitle(const char*) {}
void DrawTitleConst(const char*) {}
void DrawRowText(uint8_t, uint8_t, const char*, uint8_t) {}
void DrawMenuRow(uint8_t, const char*, const char*) {}
void DrawMenuRowConstLabel(uint8_t, const char*, const char*) {}
void DrawMenuRowConst(uint8_t, const char*, const char*) {}
void DrawScrollIndicator(uint8_t, uint8_t) {}
void LcdIcon(uint8_t) {}
