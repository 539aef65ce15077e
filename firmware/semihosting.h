// The debugger's calls the board's firmware makes to the host (ARM semihosting): the console's
// output and error streams, the stimulus file and a run's place in it, the memory handed back,
// the command line and the exit status.
#pragma once
#include <cstddef>
#include <cstdint>

namespace semihosting {

enum class Mode : uint32_t { read = 0, readBinary = 1, write = 4, writeBinary = 5, append = 8 };

// A handle, or -1 when the host cannot open NAME. ":tt" is the console: written, its standard
// output; appended to, its standard error.
int Open(const char* name, Mode mode);
// Bytes written; every one unless the host refused.
bool Write(int handle, const void* bytes, std::size_t count);
// The number of bytes read; 0 at the end of the file.
std::size_t Read(int handle, void* bytes, std::size_t count);
// Moves the handle to POSITION bytes from the file's start; false when the host cannot.
bool Seek(int handle, uint32_t position);
// The command line QEMU was given for the program (-semihosting-config arg=...), NUL-terminated;
// false when it does not fit.
bool CommandLine(char* text, std::size_t size);
// Ends the emulation with this exit status.
[[noreturn]] void Exit(int status);

}  // namespace semihosting
