// The mix favours keys and short spells of time, so that the menus are walked deep, with now and
// then a wait long enough for the idle return, a flight minute or an alarm blink, and runs of one
// key turned or pressed again and again, which carry a value or a selection to its ends, and codes
// typed digit by digit: 0000 (no code set), the run's own code, or the code typed last, so a new
// code can be confirmed and later asked for. Each run leans its own way (a swarm): some keys more,
// some not at all, more or fewer codes, runs and long waits; one even mix seldom reaches the
// corners that such leaning runs walk into, such as a manual flight started on the main display.
#include "randomuse/events.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <random>
#include <span>
#include <string_view>

#include "script/keynames.h"
#include "engine/instrument.h"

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
    bool leans;  // each run scales it by 0, 1, 2 or 4
};

constexpr Weight WEIGHTS[] = {
    {Kind::key, 460, 300, true},        {Kind::keyRun, 12, 0, true},
    {Kind::code, 100, 0, true},         {Kind::cycle, 150, 0, false},
    {Kind::shortWait, 250, 300, false}, {Kind::longWait, 10, 40, true},
    {Kind::slider, 100, 150, false},    {Kind::keyFast, 20, 30, false},
    {Kind::on, 1, 180, false},          {Kind::off, 2, 0, false},
};
constexpr uint32_t LEANS[] = {0, 1, 2, 4};

// The keys by their script words: the knob's push, then the four that turn or step a value.
static_assert(KEY_NAMES[0].code == keyPush);
constexpr std::span<const NamedKey> TURNS = std::span(KEY_NAMES).subspan<1>();
constexpr uint64_t LONGEST_RUN = 30;
constexpr int CODE_DIGITS = 4;

// Slider positions at the factory thresholds (6.00 pulses per revolution: 500 is 10000 RPM for
// take-off and the Hobbs meter, 2250 is the 45000 RPM alarm) and at the ends.
constexpr uint32_t SLIDER_MARKS[] = {0, 1, 499, 500, 501, 2249, 2250, 2251, 2300, 20000};

class Generator {
public:
    explicit Generator(uint64_t seed) : random(seed), ownCode(Below(10000)) {
        for (uint32_t& lean : kindLean) lean = LEANS[Below(std::size(LEANS))];
        for (uint32_t& lean : keyLean) lean = LEANS[Below(std::size(LEANS))];
        if (std::all_of(std::begin(keyLean), std::end(keyLean), [](uint32_t l) { return l == 0; }))
            std::fill(std::begin(keyLean), std::end(keyLean), 1);
    }

    std::string Next() {
        if (!pending.empty()) {
            std::string event = std::move(pending.front());
            pending.pop_front();
            return event;
        }
        switch (Pick()) {
        case Kind::key:
            return "key " + std::string(PickKey());
        case Kind::keyRun: {
            const std::string_view key = TURNS[Below(TURNS.size())].name;
            for (uint64_t n = 2 + Below(LONGEST_RUN - 1); n > 0; --n) Press(key);
            return Next();
        }
        case Kind::code:
            TypeCodes();
            return Next();
        case Kind::cycle:
            return "cycle";
        case Kind::shortWait:
            return "wait " + std::to_string(100 * (1 + Below(10))) + "ms";
        case Kind::longWait:
            return "wait " + std::to_string(2 + Below(69)) + "s";  // past the 30 s idle return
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

    // On a code screen the digits start at 0: each is turned up to its value, then pushed. Now
    // and then a whole change of the code: the current one (0000 while none is set), then the
    // run's own code twice, as the new code and its confirmation.
    void TypeCodes() {
        const uint64_t choice = Below(6);
        if (choice == 0) {
            TypeCode(Below(2) == 0 ? 0 : ownCode);
            TypeCode(ownCode);
            TypeCode(ownCode);
            return;
        }
        TypeCode(choice == 1 ? 0 : choice == 2 ? lastCode : ownCode);
    }

    void TypeCode(uint64_t code) {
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

    uint64_t WeightOf(std::size_t i) const {
        const Weight& w = WEIGHTS[i];
        return (on ? w.whileOn : w.whileOff) * (w.leans ? kindLean[i] : 1);
    }

    Kind Pick() {
        uint64_t total = 0;
        for (std::size_t i = 0; i < std::size(WEIGHTS); ++i) total += WeightOf(i);
        uint64_t roll = Below(total);
        for (std::size_t i = 0; i < std::size(WEIGHTS); ++i) {
            if (roll < WeightOf(i)) return WEIGHTS[i].kind;
            roll -= WeightOf(i);
        }
        return Kind::shortWait;
    }

    std::string_view PickKey() {
        uint64_t total = 0;
        for (uint32_t lean : keyLean) total += lean;
        uint64_t roll = Below(total);
        for (std::size_t i = 0; i < std::size(KEY_NAMES); ++i) {
            if (roll < keyLean[i]) return KEY_NAMES[i].name;
            roll -= keyLean[i];
        }
        return KEY_NAMES[0].name;
    }

    std::mt19937_64 random;
    uint32_t kindLean[std::size(WEIGHTS)];
    uint32_t keyLean[std::size(KEY_NAMES)];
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
