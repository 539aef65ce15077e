// The board's two output streams, the host's standard output and standard error, through
// semihosting: what the board prints is written as it is made, with no buffer kept in RAM.
#pragma once
#include <cstddef>
#include <cstdint>

class Console {
public:
    // Opens the host's console for writing (standard output) or appending (standard error).
    explicit Console(bool error);
    void Write(const char* bytes, std::size_t count);
    void Write(const char* text);
    void Number(uint32_t value);

private:
    int handle;
};
