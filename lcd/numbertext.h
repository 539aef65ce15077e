// Texts with whole numbers in them, built without printf: no C library formatting on the drawing
// path, so a microcontroller draws them with the same few instructions and no heap.
#pragma once
#include <cstddef>
#include <cstdint>

// Appends to a NUL-terminated text in a buffer of a fixed size; what does not fit is cut off, and
// the text stays terminated.
class NumberText {
public:
    template <std::size_t N> explicit NumberText(char (&buffer)[N]) : NumberText(buffer, N) {}
    NumberText(char* buffer, std::size_t size);

    // VALUE in decimal, right-aligned in at least WIDTH characters, filled on the left with
    // `fill` (' ' or '0'): Number(7, 2, '0') appends "07", Number(123, 2) "123".
    NumberText& Number(uint32_t value, unsigned width = 0, char fill = ' ');
    // A 64-bit count in decimal; the 32-bit digits do the work, so a count that fits in 32 bits
    // costs no 64-bit division.
    NumberText& Count(uint64_t value);
    NumberText& Char(char c);
    NumberText& Text(const char* text);
    // False once anything has been cut off: for a text whose length the caller cannot know.
    bool Whole() const { return whole; }

private:
    char* text;
    std::size_t room;  // characters that still fit before the terminator
    bool whole = true;
};
