// The state record's fields by name, one row each: the member, how wide it is and so how it
// prints, and the values the instrument's own code can put there. A field added to the record
// gets its row in core/fields.cpp; the script's print, expect and set and the random-use checks
// read them all from here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/screen.h"

// How a field is stored, and so how it prints.
enum class FieldWidth : uint8_t {
    byte,    // a number 0 ... 255
    word,    // a 32-bit number
    screen,  // a screen's name, or "none"
};

enum class FieldValues : uint8_t {
    span,         // low ... high
    ends,         // low or high, nothing between
    cursorLines,  // 0 ... the current screen's last line or digit
    screen,       // a screen of the registry
};

// A field that holds 0 (or no screen) outside its range: never, from program start until power-on
// or the main loop first writes it, or at any time.
enum class FieldZero : uint8_t { outOfRange, untilWritten, allowed };

struct FieldRange {
    FieldValues values;
    uint32_t low;
    uint32_t high;
    FieldZero zero;
};

struct StateField {
    std::string_view name;
    FieldWidth width;
    uint8_t entries;   // 1, or an array's length: such a field prints as a list separated by commas
    uint16_t offset;   // of the member in the record
    FieldRange range;  // of each entry
};

std::span<const StateField> StateFields();
// The row of that name; nullptr when there is none.
const StateField* StateFieldNamed(std::string_view name);

// Entry `entry` (0 for a single value) of a number field of State.
uint32_t FieldEntry(const StateField& field, std::size_t entry);
// Writes entry `entry` of a number field of State; the value is kept to the field's width.
void SetFieldEntry(const StateField& field, std::size_t entry, uint32_t value);
// A screen field of State.
Screen FieldScreen(const StateField& field);
void SetFieldScreen(const StateField& field, Screen screen);
