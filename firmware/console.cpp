// The console streams over semihosting's ":tt".
#include "firmware/console.h"

#include "firmware/semihosting.h"
#include "lcd/numbertext.h"

Console::Console(bool error)
    : handle(semihosting::Open(":tt",
                               error ? semihosting::Mode::append : semihosting::Mode::write)) {}

void Console::Write(const char* bytes, std::size_t count) {
    // A zero count makes no semihosting call at all.
    if (count > 0) semihosting::Write(handle, bytes, count);
}

void Console::Write(const char* text) {
    // The length is counted up to the first NUL, so `text` must be NUL-terminated.
    std::size_t n = 0;
    while (text[n] != '\0') ++n;
    Write(text, n);
}

void Console::Number(uint32_t value) {
    // Twelve bytes leave room for a 32-bit value's ten decimal digits and a terminator.
    char text[12];
    NumberText(text).Number(value);
    Write(text);
}
