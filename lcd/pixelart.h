// Readable pixel art ('#' lit, '.' unlit) turned into LCD column bytes at compile time.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace pixelart {

// Not constexpr: reaching it in a constant expression is an error that names `what`. It is never
// reached at run time, since the pictures are turned into bytes only at compile time.
[[noreturn]] inline void Malformed(const char* /*what*/) {
    __builtin_trap();
}

// A malformed picture stops the compile: the call to Malformed cannot be evaluated in a constant
// expression. No throw, so the check works with and without exceptions (the firmware has none).
constexpr void Require(bool ok, const char* what) {
    if (!ok) Malformed(what);
}

constexpr std::size_t Length(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

constexpr bool Lit(const char* const* rows, std::size_t row, std::size_t col) {
    const char c = rows[row][col];
    Require(c == '#' || c == '.', "pixel art may hold only '#' and '.'");
    return c == '#';
}

// Checks that `count` rows from `first` are each `width` characters wide.
constexpr void RequireShape(const char* const* rows, std::size_t first, std::size_t count,
                            std::size_t width) {
    for (std::size_t r = first; r < first + count; ++r)
        Require(Length(rows[r]) == width, "pixel art row has the wrong width");
}

// Eight rows from `firstRow` of column `col` as one byte; bit 0 is the top row.
constexpr uint8_t ColumnLsbTop(const char* const* rows, std::size_t firstRow, std::size_t col,
                               std::size_t rowCount = 8) {
    uint8_t byte = 0;
    for (std::size_t b = 0; b < rowCount; ++b)
        if (Lit(rows, firstRow + b, col)) byte |= static_cast<uint8_t>(1u << b);
    return byte;
}

// `rowCount` rows from `firstRow` of column `col`; the top row lands in bit `topBit`, the rows
// below in the bits under it (for fonts stored with the top row in a high bit).
constexpr uint8_t ColumnMsbTop(const char* const* rows, std::size_t firstRow, std::size_t col,
                               std::size_t rowCount, unsigned topBit) {
    uint8_t byte = 0;
    for (std::size_t k = 0; k < rowCount; ++k)
        if (Lit(rows, firstRow + k, col)) byte |= static_cast<uint8_t>(1u << (topBit - k));
    return byte;
}

}  // namespace pixelart
