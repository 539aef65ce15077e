// The LCD as text ('#' lit, '.' unlit, 64 lines of 114), pixel sets, and golden-frame comparison.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "lcd/lcd.h"

std::string LcdAsText(const uint8_t (&buffer)[LCD_BYTES] = LcdBuffer);

using PixelSet = std::set<std::pair<int, int>>;
// Every lit pixel as (x, y).
PixelSet LitPixels();
// Lit pixels within columns x0 ... x1 and rows y0 ... y1 (inclusive).
PixelSet LitPixelsIn(int x0, int y0, int x1, int y1);
// Lit columns of one row, in order.
std::set<int> LitColumnsOnRow(int y);

// Compares LcdBuffer with tests/golden/NAME.txt. A difference writes the actual frame beside it as
// NAME.actual.txt; a missing reference fails (it is never created by the test itself).
::testing::AssertionResult MatchesGolden(const std::string& name);
// The same for a frame already in text form, such as tq5-script's `lcd` output.
::testing::AssertionResult MatchesGoldenText(const std::string& name, const std::string& actual);
