// The comparison works a page at a time on the bytes that differ: their bits are the differing
// pixels, and the lowest bit set in any of a page's columns is that page's first differing row.
#include "engine/lcdcompare.h"

#include <bit>

#include "lcd/numbertext.h"

namespace {

// One turn per bit set, at most eight: no population-count table from the compiler's library
// comes into the firmware for it.
unsigned BitsSet(unsigned bits) {
    unsigned count = 0;
    for (; bits != 0; bits &= bits - 1) ++count;
    return count;
}

}  // namespace

LcdDifference CompareLcd(const uint8_t (&shown)[LCD_BYTES], const uint8_t (&expected)[LCD_BYTES]) {
    LcdDifference difference;
    bool found = false;
    for (int page = 0; page < LCD_PAGES; ++page) {
        const uint8_t* a = shown + page * LCD_WIDTH;
        const uint8_t* b = expected + page * LCD_WIDTH;
        unsigned rowsDiffering = 0;  // bit r: row 8 x page + r differs somewhere
        for (int x = 0; x < LCD_WIDTH; ++x) {
            const unsigned bits = static_cast<unsigned>(a[x] ^ b[x]);
            difference.pixels = static_cast<uint16_t>(difference.pixels + BitsSet(bits));
            rowsDiffering |= bits;
        }
        if (found || rowsDiffering == 0) continue;
        found = true;
        const int bit = std::countr_zero(rowsDiffering);
        difference.row = static_cast<uint8_t>(page * 8 + bit);
        for (int x = 0; x < LCD_WIDTH; ++x)
            if (((a[x] ^ b[x]) >> bit) & 1u) {
                difference.column = static_cast<uint8_t>(x);
                break;
            }
    }
    return difference;
}

bool LcdDifferenceText(const LcdDifference& difference, const char* name, char* buffer,
                       std::size_t size) {
    NumberText text(buffer, size);
    text.Text("the LCD differs from ").Text(name).Text(" in ").Number(difference.pixels);
    text.Text(difference.pixels == 1 ? " pixel, at column " : " pixels, the first at column ");
    text.Number(difference.column).Text(", row ").Number(difference.row);
    return text.Whole();
}
