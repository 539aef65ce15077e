// Semihosting calls: the operation in r0, its parameter block in r1, and a breakpoint the
// emulator (or a debugger) handles; the result comes back in r0.
#include "firmware/semihosting.h"

namespace semihosting {

namespace {

enum Operation : uint32_t {
    SYS_OPEN = 0x01,
    SYS_WRITE = 0x05,
    SYS_READ = 0x06,
    SYS_SEEK = 0x0A,
    SYS_GET_CMDLINE = 0x15,
    SYS_EXIT_EXTENDED = 0x20,
};

// SYS_EXIT's reason for a program that ended by itself; the extended call carries its status too,
// where the plain one would give the host only 0 or 1.
constexpr uint32_t APPLICATION_EXIT = 0x20026;

int Call(uint32_t operation, const void* parameters) {
    register uint32_t r0 asm("r0") = operation;
    register const void* r1 asm("r1") = parameters;
    asm volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
    return static_cast<int>(r0);
}

std::size_t Length(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0') ++n;
    return n;
}

}  // namespace

int Open(const char* name, Mode mode) {
    const uint32_t block[3] = {reinterpret_cast<uint32_t>(name), static_cast<uint32_t>(mode),
                               Length(name)};
    return Call(SYS_OPEN, block);
}

bool Write(int handle, const void* bytes, std::size_t count) {
    const uint32_t block[3] = {static_cast<uint32_t>(handle), reinterpret_cast<uint32_t>(bytes),
                               count};
    return Call(SYS_WRITE, block) == 0;  // the bytes not written
}

std::size_t Read(int handle, void* bytes, std::size_t count) {
    const uint32_t block[3] = {static_cast<uint32_t>(handle), reinterpret_cast<uint32_t>(bytes),
                               count};
    const int notRead = Call(SYS_READ, block);
    return notRead < 0 || static_cast<std::size_t>(notRead) > count ? 0 : count - notRead;
}

bool Seek(int handle, uint32_t position) {
    const uint32_t block[2] = {static_cast<uint32_t>(handle), position};
    return Call(SYS_SEEK, block) == 0;
}

bool CommandLine(char* text, std::size_t size) {
    uint32_t block[2] = {reinterpret_cast<uint32_t>(text), size};
    return Call(SYS_GET_CMDLINE, block) == 0;
}

void Exit(int status) {
    const uint32_t block[2] = {APPLICATION_EXIT, static_cast<uint32_t>(status)};
    Call(SYS_EXIT_EXTENDED, block);
    for (;;) {
    }
}

}  // namespace semihosting
