// The working buffer the Const drawing routines copy their literal texts into, and text length.
#pragma once
#include <cstdint>
#include <cstring>

#include "lcd/text.h"

// A longer text is cut to 31 characters.
struct ConstText {
    char buffer[TEXT_BUFFER_SIZE];
    explicit ConstText(const char* text) {
        std::strncpy(buffer, text, TEXT_BUFFER_SIZE - 1);
        buffer[TEXT_BUFFER_SIZE - 1] = '\0';
    }
};

// Positions are 8-bit, so lengths used for centring are taken as 8 bits too.
inline uint8_t TextLength(const char* text) {
    return static_cast<uint8_t>(std::strlen(text));
}
