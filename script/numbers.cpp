// Parsing stops as soon as a value passes its bound, so no number can overflow.
#include "script/numbers.h"

#include <algorithm>

#include "script/printable.h"

namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Unit {
    std::string_view suffix;
    uint64_t milliseconds;
};

constexpr uint64_t MS_PER_STEP = 100;
constexpr uint64_t MS_PER_HOUR = 3'600'000;
// 1000 h is 3,600,000,000 ms.
constexpr uint64_t MAX_WAIT_MS = MAX_WAIT_HOURS * MS_PER_HOUR;

constexpr Unit UNITS[] = {{"ms", 1}, {"s", 1000}, {"m", 60'000}, {"h", MS_PER_HOUR}};

// Suffixes match whole, so "ms" is never read as "m".
const Unit* FindUnit(std::string_view suffix) {
    for (const Unit& unit : UNITS)
        if (unit.suffix == suffix) return &unit;
    return nullptr;
}

// A minus sign and digits, not all of them 0: a number below every count.
bool IsNegative(std::string_view word) {
    if (word.size() < 2 || word[0] != '-') return false;
    const std::string_view digits = word.substr(1);
    // "-0" is not negative: ParseNumber then calls it not a number.
    return std::all_of(digits.begin(), digits.end(), IsDigit) &&
           digits.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

NumberStatus ParseNumber(std::string_view word, uint64_t min, uint64_t max, uint64_t& value) {
    if (IsNegative(word)) return NumberStatus::outOfRange;
    if (word.empty() || !std::all_of(word.begin(), word.end(), IsDigit))
        return NumberStatus::notNumber;
    value = 0;
    for (char c : word) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // Testing after each digit keeps value at most 10^18 before the next multiply, so 10^18 *
        // 10 + 9 cannot overflow.
        if (value > max) return NumberStatus::outOfRange;
    }
    // Leading zeros are allowed; min is tested only at the end.
    return value < min ? NumberStatus::outOfRange : NumberStatus::ok;
}

std::string NumberError(NumberStatus status, std::string_view what, std::string_view word,
                        std::string_view range) {
    const std::string text = std::string(what) + " " + Quoted(word);
    if (status == NumberStatus::notNumber) return text + " is not a number";
    return text + " is out of range (" + std::string(range) + ")";
}

// "-2s" is out of range because "2s" parses; "-x" fails that test and gets the usual
// not-a-duration message.
Duration ParseDuration(std::string_view word) {
    // A duration with a minus sign is a count below 0, not a word that is no duration.
    if (word.size() > 1 && word[0] == '-' && !ParseDuration(word.substr(1)).error)
        return {0, "is out of range (0 to 1000 h)"};
    // For "12.3s" the unit starts at 4: unit s, number "12.3".
    const std::size_t unitStart = word.find_first_not_of("0123456789.");
    const Unit* unit =
        unitStart == std::string_view::npos ? nullptr : FindUnit(word.substr(unitStart));
    const std::string_view number = word.substr(0, unitStart);
    // A number with decimals, 12.3s: whole digits, a point and at least one digit after it.
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    constexpr const char* NOT_A_DURATION = "is not a duration (a number and ms, s, m or h)";
    // Refused: a missing or unknown unit, no whole digits (".5s"), a bare point ("12.s"), two
    // points, or over three decimals.
    if (!unit || whole.empty() || (point != std::string_view::npos && decimals.empty()) ||
        decimals.find('.') != std::string_view::npos || decimals.size() > 3)
        return {0, NOT_A_DURATION};
    uint64_t count = 0;
    // Bounding the whole part per unit keeps count * unit within MAX_WAIT_MS; for h the bound is
    // 1000.
    if (ParseNumber(whole, 0, MAX_WAIT_MS / unit->milliseconds, count) != NumberStatus::ok)
        return {0, "is longer than 1000 h"};
    uint64_t fraction = 0;
    uint64_t scale = 1;
    for (char digit : decimals) {
        fraction = fraction * 10 + static_cast<uint64_t>(digit - '0');
        scale *= 10;
    }
    const uint64_t partMs = fraction * unit->milliseconds;
    // For "12.3s": fraction 3, scale 10, partMs 3000, so 12000 + 300 = 12300 ms.
    const uint64_t milliseconds = count * unit->milliseconds + partMs / scale;
    // "1.5ms" leaves 5 % 10; "0.05s" gives 50 ms, not a whole step.
    if (partMs % scale != 0 || milliseconds % MS_PER_STEP != 0)
        return {0, "is not a multiple of 100 ms"};
    // The fraction can still pass the bound: "1000.5h" is 3,601,800,000 ms.
    if (milliseconds > MAX_WAIT_MS) return {0, "is longer than 1000 h"};
    // 12300 ms becomes 123 steps.
    return {milliseconds / MS_PER_STEP, nullptr};
}
