// Every name a front end reads the instrument back by: the state record's fields, the hook calls
// counted since program start, and what the front end shows: Lamp, Label13 and Power. Each value
// comes as the text the script prints, built without the heap, so a board prints it as well.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/hooks.h"
#include "lcd/lcd.h"

// The longest value's text and its terminator: a flight log column, 24 numbers of 3 digits and
// their commas, is the longest.
constexpr std::size_t READOUT_TEXT_MAX = 128;

// What the front end shows, read after the state record's fields: the alarm lamp ("red" while
// lit, "maroon" while dark), the slider's caption and whether a power cycle is running ("on" or
// "off"). The names and words are the window's designer names and colours, which scripts use.
constexpr std::string_view FRONT_END_NAMES[] = {"Lamp", "Label13", "Power"};

// Row `y` of a picture of display memory as the script's `lcd` prints it: LCD_WIDTH characters,
// '#' lit and '.' unlit, and the newline.
using LcdRowText = char[LCD_WIDTH + 1];
void LcdRow(const uint8_t (&lcd)[LCD_BYTES], int y, LcdRowText& row);

// The hook of that name (StoreSettings ...); false when there is none.
bool HookNamed(std::string_view name, Hook& hook);

// A state field, a hook or one of FRONT_END_NAMES.
bool IsReadoutName(std::string_view name);
// NAME's value as print shows it, ending in a NUL: a number, numbers separated by commas, a
// screen's name or "none", "red" or "maroon", the caption, "on" or "off". False when there is no
// such name.
bool ReadoutText(std::string_view name, char (&text)[READOUT_TEXT_MAX]);
