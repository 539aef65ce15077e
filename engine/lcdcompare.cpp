// The comparison works a byte of display memory at a time: the bits that differ are the differing
// pixels, and the lowest one set is the top one of the eight rows the byte holds.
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
    LcdComparison comparison;
    for (int i = 0; i < LCD_BYTES; ++i) comparison.Add(shown[i], expected[i]);
    return comparison.Result();
}

// A page's rows all lie below every row of the pages before it, and within a page the columns
// come in order, so a differing pixel comes first exactly when its row is above any found so far.
void LcdComparison::Add(uint8_t shown, uint8_t expected) {
    const unsigned bits = static_cast<unsigned>(shown ^ expected);
    const int page = at / LCD_WIDTH;
    const int column = at % LCD_WIDTH;
    ++at;
    if (bits == 0) return;
    const bool first = difference.pixels == 0;
    difference.pixels = static_cast<uint16_t>(difference.pixels + BitsSet(bits));
    const int row = page * 8 + std::countr_zero(bits);
    if (first || row < difference.row) {
        difference.row = static_cast<uint8_t>(row);
        difference.column = static_cast<uint8_t>(column);
    }
}

bool LcdDifferenceText(const LcdDifference& difference, const char* name, char* buffer,
                       std::size_t size) {
    char tail[LCD_DIFFERENCE_TAIL_ROOM];
    LcdDifferenceTail(difference, tail);
    NumberText text(buffer, size);
    return text.Text(LCD_DIFFERENCE_LEAD).Text(name).Text(tail).Whole();
}

void LcdDifferenceTail(const LcdDifference& difference, char (&tail)[LCD_DIFFERENCE_TAIL_ROOM]) {
    NumberText text(tail);
    text.Text(" in ").Number(difference.pixels);
    text.Text(difference.pixels == 1 ? " pixel, at column " : " pixels, the first at column ");
    text.Number(difference.column).Text(", row ").Number(difference.row);
}
