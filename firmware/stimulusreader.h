// Reading the stimulus table through semihosting, a few bytes at a time: the table stays on the
// host, however long the script.
#pragma once
#include <cstddef>
#include <cstdint>

#include "firmware/console.h"

class StimulusReader {
public:
    // Opens the table at PATH on the host and checks its magic; false when it cannot.
    bool Open(const char* path);
    // Each false when the table ends early.
    bool Byte(uint8_t& value);
    bool U16(uint16_t& value);
    bool U32(uint32_t& value);
    bool Bytes(char* bytes, std::size_t count);
    bool Skip(std::size_t count);
    // COUNT bytes of the table copied to a stream.
    bool CopyTo(Console& out, std::size_t count);

private:
    static constexpr std::size_t BUFFER_SIZE = 32;
    int handle = -1;
    uint8_t buffer[BUFFER_SIZE];
    std::size_t have = 0;
    std::size_t at = 0;
};
