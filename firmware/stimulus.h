// The stimulus table: a script's commands as the board reads them, made from the script on the
// host (tq5-firmware-run) and read by the firmware through semihosting. The host has checked every
// argument already; the board only acts, and reports what depends on the instrument's state.
#pragma once
#include <cstdint>

// Every record starts with its command and its script line (4 bytes, least significant first).
// Numbers are little-endian; a text is its length and its bytes, with no terminator.
enum class Stimulus : uint8_t {
    end = 0,  // the script ended: exit status 0
    on,       // u8 frames shown before the next record; 0: the whole splash
    off,      //
    key,      // u8 key code (keyPush ... keyF2)
    slider,   // u32 position
    keyFast,  // u8 0 or 1
    cycle,    // u32 count; u16 text: the refusal while off; u16 text: during the splash
    wait,     // u32 steps of 100 ms
    lcd,      //
    print,    // u8 count, then each name as a u8 text
    expect,   // u8 text name; u8 text value shorter than READOUT_TEXT_MAX, or VALUE_TOO_LONG
              // alone for a longer one, which no value equals;
              // u16 text: the message's start, which the value found ends
    fail,     // u8 exit status; u16 text: the reason, reported as "line N: reason"
    play,     // u16 text: the warning for clamped values, said on standard error (none: empty);
              // u32 where the run's samples start in the table, u32 how many (at least one);
              // u32 milliseconds into the run it starts from
    stopRun,  //
    waitRun,  //
    match,    // the expected frame, LCD_BYTES bytes of display memory; u16 text: the picture's
              // name as messages show it
    memory,   // only first, and only for a run with memory: the record it starts from,
              // MEMORY_BYTES; u8 text: the path the board hands the final record back to
    frames,     // u32 splash units; u16 text: the refusal when no splash plays
    pauseRun,   //
    resumeRun,  //
};

// A run's samples lie in a part of the table of their own, after the records, each one a u32
// time in milliseconds and a u64 value (engine/runplay.h); the board reads them through a handle
// of their own as the run plays.
constexpr uint32_t RUN_SAMPLE_BYTES = 12;

constexpr uint8_t STIMULUS_MAGIC[4] = {'T', 'Q', '5', 'S'};

// The exit statuses the board gives itself, as tq5-script's (the host checks they agree): a failed
// expect, and a cycle while off. A table that cannot be read, or a fault, is the board's own.
constexpr int BOARD_EXPECT_FAILED = 1;
constexpr int BOARD_BAD_INPUT = 2;
constexpr int BOARD_FAILED = 4;
// In place of the length of an expected value too long for any readout text.
constexpr uint8_t VALUE_TOO_LONG = 255;
