// The stimulus table's bytes, refilled from the host as they are used.
#include "firmware/stimulusreader.h"

#include "firmware/semihosting.h"
#include "firmware/stimulus.h"

// Reads the magic through Bytes, so the first refill happens here and the reader is left just past
// the magic. It returns false if the host open fails, the table is shorter than the magic, or any
// byte differs.
bool StimulusReader::Open(const char* path) {
    handle = semihosting::Open(path, semihosting::Mode::readBinary);
    if (handle < 0) return false;
    char magic[sizeof STIMULUS_MAGIC];
    if (!Bytes(magic, sizeof magic)) return false;
    for (std::size_t i = 0; i < sizeof magic; ++i)
        if (static_cast<uint8_t>(magic[i]) != STIMULUS_MAGIC[i]) return false;
    return true;
}

bool StimulusReader::Byte(uint8_t& value) {
    // The buffer is refilled only once every byte in it has been used, and a refill that brings no
    // bytes is taken as the table's end.
    if (at == have) {
        have = semihosting::Read(handle, buffer, BUFFER_SIZE);
        at = 0;
        if (have == 0) return false;
    }
    value = buffer[at++];
    return true;
}

bool StimulusReader::U16(uint16_t& value) {
    uint8_t low = 0;
    uint8_t high = 0;
    if (!Byte(low) || !Byte(high)) return false;
    // Little-endian: bytes 0x34 then 0x12 give 0x1234.
    value = static_cast<uint16_t>(low | high << 8);
    return true;
}

bool StimulusReader::U32(uint32_t& value) {
    uint16_t low = 0;
    uint16_t high = 0;
    if (!U16(low) || !U16(high)) return false;
    // Low half first: halves 0x5678 then 0x1234 give 0x12345678.
    value = low | static_cast<uint32_t>(high) << 16;
    return true;
}

bool StimulusReader::Bytes(char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        uint8_t byte = 0;
        if (!Byte(byte)) return false;
        bytes[i] = static_cast<char>(byte);
    }
    return true;
}

bool StimulusReader::Skip(std::size_t count) {
    uint8_t byte = 0;
    for (; count > 0; --count)
        if (!Byte(byte)) return false;
    return true;
}

bool StimulusReader::CopyTo(Console& out, std::size_t count) {
    while (count > 0) {
        if (at == have) {
            uint8_t first = 0;
            if (!Byte(first)) return false;
            --at;  // Byte refilled the buffer; the byte stays in it
        }
        // Whole runs go to the stream straight from the buffer: 50 bytes with 10 left write 10,
        // then 32 and 8 after refills.
        std::size_t n = have - at;
        if (n > count) n = count;
        out.Write(reinterpret_cast<const char*>(buffer + at), n);
        at += n;
        count -= n;
    }
    return true;
}
