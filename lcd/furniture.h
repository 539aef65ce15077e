// Screen furniture: title line, menu rows, scroll indicator, icons.
#pragma once
#include <cstdint>

// How a menu row shows the selection: a selected row inverts its label and value together, one
// whose value is being changed inverts the value alone.
enum RowHighlight : uint8_t { rowPlain, rowSelected, rowEditing };

void DrawTitle(const char* text);
void DrawTitleConst(const char* text);
void DrawRowText(uint8_t x, uint8_t y, const char* text, uint8_t inverse);
// Menu row `line`, top row 8 x line + 8: the label from column 0, the value right after it.
void DrawMenuRow(uint8_t line, const char* label, const char* value, RowHighlight highlight);
void DrawMenuRowConstLabel(uint8_t line, const char* label, const char* value,
                           RowHighlight highlight);
void DrawMenuRowConst(uint8_t line, const char* label, const char* value, RowHighlight highlight);
void DrawScrollIndicator(uint8_t index, uint8_t count);
void LcdIcon(uint8_t number);
