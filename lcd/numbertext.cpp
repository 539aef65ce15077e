// Decimal digits written from the right end of a scratch buffer, then appended.
#include "lcd/numbertext.h"

namespace {
constexpr unsigned MAX_DIGITS = 10;  // 4294967295
}

NumberText::NumberText(char* buffer, std::size_t size)
    : text(buffer), room(size > 0 ? size - 1 : 0) {
    if (size > 0) *text = '\0';
}

NumberText& NumberText::Char(char c) {
    if (room == 0) {
        whole = false;
        return *this;
    }
    *text++ = c;
    *text = '\0';
    --room;
    return *this;
}

NumberText& NumberText::Text(const char* s) {
    while (*s != '\0' && room > 0) Char(*s++);
    // Stopping with characters left means the text was cut.
    if (*s != '\0') whole = false;
    return *this;
}

NumberText& NumberText::Count(uint64_t value) {
    constexpr uint32_t BILLION = 1'000'000'000;
    if (value <= UINT32_MAX) return Number(static_cast<uint32_t>(value));
    // Above 32 bits the high part goes first and the low nine digits follow zero-filled:
    // 5000000000 appends 5, then 000000000.
    Count(value / BILLION);
    return Number(static_cast<uint32_t>(value % BILLION), 9, '0');
}

NumberText& NumberText::Number(uint32_t value, unsigned width, char fill) {
    char digits[MAX_DIGITS];
    unsigned count = 0;
    // Digits come out lowest first, and the do-while makes zero give "0".
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (unsigned i = count; i < width; ++i) Char(fill);
    while (count > 0) Char(digits[--count]);
    return *this;
}
