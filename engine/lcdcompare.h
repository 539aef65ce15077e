// The LCD against an expected frame: how many pixels differ, where the first one is, and the line
// that reports it, built without heap, exceptions, floating point or printf, so that the desktop
// and the board print the same bytes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "lcd/lcd.h"

constexpr int LCD_PIXELS = LCD_WIDTH * LCD_HEIGHT;  // 7296, so a count takes 16 bits, not 8
static_assert(LCD_PIXELS <= UINT16_MAX);

struct LcdDifference {
    uint16_t pixels = 0;  // 0 ... LCD_PIXELS; 0 when the two frames are the same
    // The first differing pixel in reading order: row by row from the top, each row from the
    // left. Both 0 when nothing differs.
    uint8_t column = 0;
    uint8_t row = 0;
};

LcdDifference CompareLcd(const uint8_t (&shown)[LCD_BYTES], const uint8_t (&expected)[LCD_BYTES]);

// The same comparison a byte at a time, in display-memory order (page by page from the top, each
// page column by column from the left), for a board that reads the expected frame as it goes
// and never holds it. After LCD_BYTES bytes, Result() is CompareLcd's.
class LcdComparison {
public:
    void Add(uint8_t shown, uint8_t expected);
    const LcdDifference& Result() const { return difference; }

private:
    LcdDifference difference;
    uint16_t at = 0;  // the next byte's place in display memory
};

// The characters of the line besides the picture's name, its terminator included, at the most:
// a buffer of LCD_DIFFERENCE_TEXT_ROOM + strlen(name) always holds it.
constexpr std::size_t LCD_DIFFERENCE_TEXT_ROOM = 70;

// Writes the line for a difference that is not 0 pixels:
//   the LCD differs from NAME in 37 pixels, the first at column 12, row 5
//   the LCD differs from NAME in 1 pixel, at column 0, row 0
// NAME is the picture's name as messages show it, quoted and escaped by the caller. False when the
// line is cut off to fit SIZE (it stays terminated).
bool LcdDifferenceText(const LcdDifference& difference, const char* name, char* buffer,
                       std::size_t size);
template <std::size_t N>
bool LcdDifferenceText(const LcdDifference& difference, const char* name, char (&buffer)[N]) {
    return LcdDifferenceText(difference, name, buffer, N);
}

// The same line in its two parts around the name, for a board that copies the name from where
// it keeps it rather than holding it: the lead, then the name, then the tail (" in 37 pixels,
// ..."), which a buffer of LCD_DIFFERENCE_TAIL_ROOM always holds.
constexpr char LCD_DIFFERENCE_LEAD[] = "the LCD differs from ";
constexpr std::size_t LCD_DIFFERENCE_TAIL_ROOM = 49;
static_assert(sizeof LCD_DIFFERENCE_LEAD - 1 + LCD_DIFFERENCE_TAIL_ROOM ==
              LCD_DIFFERENCE_TEXT_ROOM);
void LcdDifferenceTail(const LcdDifference& difference, char (&tail)[LCD_DIFFERENCE_TAIL_ROOM]);
