// A tq5-script script turned into the board's stimulus table (firmware/stimulus.h), with its lines
// checked as tq5-script checks them, the runs it plays read into the table and the pictures it
// matches turned into the frames they show.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/memory.h"

struct StimulusTable {
    // The records, after the magic; a play record's sample offset counts from the runs' part.
    std::vector<uint8_t> records;
    // The samples of every run played, a part of the table of their own after the records.
    std::vector<uint8_t> runs;
    // Where in `records` each play record's sample offset lies.
    std::vector<std::size_t> runOffsets;
    // Set when a line uses a command outside the board's set: the table is not to be run, and
    // this is why ("line N: ...").
    std::string refusal;
};

// Reads the script to its end or to the first line tq5-script would stop at; such a line ends the
// table with its reason and exit status, for the board to report after the lines before it.
StimulusTable MakeStimulusTable(std::FILE* script);

// The memory a run starts from, and the path (the host's, as the emulator opens it) the board
// hands the final record back to.
struct StimulusMemory {
    MemoryImage record;
    std::string backPath;
};

// The table's bytes as the board reads them: the magic, the memory's record when there is one,
// the records, then the runs. False when the runs would lie beyond what the board's 32-bit
// offsets reach.
bool StimulusBytes(const StimulusTable& table, const StimulusMemory* memory,
                   std::vector<uint8_t>& bytes);

// The commands the board takes, in the order tq5-script's help lists them.
extern const char* const BOARD_COMMANDS[16];
