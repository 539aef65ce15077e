// A tq5-script script turned into the board's stimulus table (firmware/stimulus.h), with its lines
// checked as tq5-script checks them.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct StimulusTable {
    std::vector<uint8_t> bytes;
    // Set when a line uses a command outside the board's set: the table is not to be run, and
    // this is why ("line N: ...").
    std::string refusal;
};

// Reads the script to its end or to the first line tq5-script would stop at; such a line ends the
// table with its reason and exit status, for the board to report after the lines before it.
StimulusTable MakeStimulusTable(std::FILE* script);

// The commands the board takes, in the order tq5-script's help lists them.
extern const char* const BOARD_COMMANDS[10];
