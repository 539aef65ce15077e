// Numbers and durations as a script writes them: plain decimal digits, bounded.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class NumberStatus : uint8_t { ok, notNumber, outOfRange };

// A whole decimal number min ... max (digits only: no sign, no spaces); max is at most 10^18. A
// negative number (a minus sign and digits) is out of range, not "not a number".
NumberStatus ParseNumber(std::string_view word, uint64_t min, uint64_t max, uint64_t& value);
// Why WORD was refused: "slider position '20001' is out of range (0 to 20000)", where `range` is
// "0 to 20000", or "... is not a number".
std::string NumberError(NumberStatus status, std::string_view what, std::string_view word,
                        std::string_view range);

// The longest wait a script may ask for.
constexpr uint64_t MAX_WAIT_HOURS = 1000;

// A duration such as 100ms, 2s, 12.3s, 90m or 10h, as a count of 100 ms steps; `error` is null
// when the duration is good, otherwise it says what is wrong.
struct Duration {
    uint64_t steps = 0;
    const char* error = nullptr;
};
Duration ParseDuration(std::string_view word);
