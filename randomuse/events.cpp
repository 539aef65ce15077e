// The mix favours keys and short spells of time, so that the menus are walked deep, with now and
// then a wait long enough for the idle return, a flight minute or an alarm blink, and runs of one
// key turned or pressed again and again, which carry a value or a selection to its ends, and codes
// typed digit by digit: 0000 (no code set), the run's own code, or the code typed last, so a new
// code can be confirmed and later asked for.
#include "randomuse/events.h"

#include <deque>
#include <random>
#include <string_view>

namespace {

enum class Kind : uint8_t {
    key,
    keyRun,
    code,
    cycle,
    shortWait,
    longWait,
    slider,
    keyFast,
    on,
    off
};

struct Weight {
    Kind kind;
    uint32_t whileOn;  // out of the sum of the column
    uint32_t whileOff;
};

constexpr Weight WEIGHTS[] = {
    {Kind::key, 460, 300},    {Kind::keyRun, 12, 0},       {Kind::code, 250, 0},
    {Kind::cycle, 150, 0},    {Kind::shortWait, 250, 300}, {Kind::longWait, 6, 40},
    {Kind::slider, 100, 150}, {Kind::keyFast, 20, 30},     {Kind::on, 4, 180},
    {Kind::off, 10, 0},
};

constexpr std::string_view KEYS[] = {"push", "push", "cw", "ccw", "f1", "f2"};
constexpr std::string_view TURNS[] = {"cw", "ccw", "f1", "f2"};
constexpr uint64_t LONGEST_RUN = 30;
constexpr int CODE_DIGITS = 4;

// Slider positions at the factory thresholds (6.00 pulses per revolution: 500 is 10000 RPM for
// take-off and the Hobbs meter, 2250 is the 45000 RPM alarm) and at the ends.
constexpr uint32_t SLIDER_MARKS[] = {0, 1, 499, 500, 501, 2249, 2250, 2251, 2300, 20000};
constexpr uint32_t SLIDER_MAX = 20000;

class Generator {
public:
    explicit Generator(uint64_t seed) : random(seed), ownCode(Below(10000)) {}

    std::string Next() {
        if (!pending.empty()) {
            std::string event = std::move(pending.front());
            pending.pop_front();
            return event;
        }
        switch (Pick()) {
        case Kind::key:
            return "key " + std::string(KEYS[Below(std::size(KEYS))]);
        case Kind::keyRun: {
            const std::string_view key = TURNS[Below(std::size(TURNS))];
            for (uint64_t n = 2 + Below(LONGEST_RUN - 1); n > 0; --n) Press(key);
            return Next();
        }
        case Kind::code:
            TypeCode();
            return Next();
        case Kind::cycle:
            return "cycle";
        case Kind::shortWait:
            return "wait " + std::to_string(100 * (1 + Below(10))) + "ms";
        case Kind::longWait:
            return "wait " + std::to_string(2 + Below(69)) + "s";  // past the 60 s idle return
        case Kind::slider:
            return "slider " + std::to_string(Below(3) == 0
                                                  ? SLIDER_MARKS[Below(std::size(SLIDER_MARKS))]
                                                  : Below(SLIDER_MAX + 1));
        case Kind::keyFast:
            keyFast = !keyFast;
            return keyFast ? "keyfast on" : "keyfast off";
        case Kind::on:
            on = true;
            return "on";
        case Kind::off:
            on = false;
            return "off";
        }
        return {};
    }

private:
    // A key and the cycle that takes it.
    void Press(std::string_view key) {
        pending.push_back("key " + std::string(key));
        pending.push_back("cycle");
    }

    // On a code screen the digits start at 0: each is turned up to its value, then pushed.
    void TypeCode() {
        const uint64_t choice = Below(4);
        const uint64_t code = choice == 0 ? 0 : choice == 3 ? lastCode : ownCode;
        lastCode = code;
        uint64_t place = 1000;
        for (int digit = 0; digit < CODE_DIGITS; ++digit, place /= 10) {
            for (uint64_t turns = code / place % 10; turns > 0; --turns) Press("cw");
            Press("push");
        }
    }

    // Plain modulo of a 64-bit engine whose output the standard fixes: the same events on every
    // system, which a distribution would not promise.
    uint64_t Below(uint64_t bound) { return random() % bound; }

    Kind Pick() {
        uint64_t total = 0;
        for (const Weight& w : WEIGHTS) total += on ? w.whileOn : w.whileOff;
        uint64_t roll = Below(total);
        for (const Weight& w : WEIGHTS) {
            const uint64_t weight = on ? w.whileOn : w.whileOff;
            if (roll < weight) return w.kind;
            roll -= weight;
        }
        return Kind::shortWait;
    }

    std::mt19937_64 random;
    std::deque<std::string> pending;  // the rest of a run of keys or a code
    uint64_t ownCode;
    uint64_t lastCode = 0;
    bool on = false;
    bool keyFast = false;
};

}  // namespace

std::vector<std::string> RandomEvents(uint64_t seed, std::size_t count) {
    Generator generator(seed);
    std::vector<std::string> events;
    events.reserve(count);
    for (std::size_t i = 0; i < count; ++i) events.push_back(generator.Next());
    return events;
}
