// The paced loop, which runs cycles only when something happened, against the back-to-back loop
// of the instrument itself: fed the same events at the same instrument times, both show the same
// frame and hold the same value in every state field at every tick. Only the counts of the hooks
// that run once per cycle differ, and those are not compared.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/screen.h"
#include "engine/instrument.h"
#include "engine/runner.h"
#include "tests/support/instrumentrun.h"

namespace {

struct Event {
    uint64_t step;  // before this step of instrument time
    enum class Kind : uint8_t { on, off, key, slider, keyFast } kind;
    uint32_t value;
};

// A small generator of its own, so the feed is the same on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed * 2862933555777941757ull + 3037000493ull) {}
    uint32_t Below(uint32_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>((state >> 33) % n);
    }

private:
    uint64_t state;
};

// Mostly keys, the slider now and then (to alarm levels too), "KeyFast", and a rare "OFF" or
// "ON"; "ON" first, a few seconds in.
std::vector<Event> Feed(uint64_t seed, uint64_t steps) {
    Random random(seed);
    std::vector<Event> feed{{30, Event::Kind::on, 0}};
    constexpr uint32_t SLIDERS[] = {0, 1, 499, 500, 600, 2250, 2251, 2400, 3000, 20000};
    for (uint64_t step = 60; step < steps; step += 1 + random.Below(6)) {
        const uint32_t roll = random.Below(100);
        if (roll < 70)
            feed.push_back({step, Event::Kind::key, keyPush + random.Below(5)});
        else if (roll < 88)
            feed.push_back({step, Event::Kind::slider, SLIDERS[random.Below(std::size(SLIDERS))]});
        else if (roll < 95)
            feed.push_back({step, Event::Kind::keyFast, random.Below(2)});
        else if (roll < 98)
            feed.push_back({step, Event::Kind::off, 0});
        else
            feed.push_back({step, Event::Kind::on, 0});
    }
    return feed;
}

struct Outcome {
    std::vector<std::string> atTicks;  // before every tick
    uint64_t cycles = 0;
};

// The back-to-back loop runs a handful of cycles after every event and every tick (a real one
// runs thousands; any number beyond the few that change something leaves the same state).
Outcome Play(const std::vector<Event>& feed, uint64_t steps, bool paced, uint64_t seed) {
    ResetProgram();
    Runner runner(paced ? Pace::settled : Pace::none);
    Random cycles(seed + 17);
    const auto backToBack = [&] {
        if (!paced) runner.RunCycles(2 + cycles.Below(11));
    };
    Outcome outcome;
    std::size_t next = 0;
    for (uint64_t step = 1; step <= steps; ++step) {
        for (; next < feed.size() && feed[next].step == step; ++next) {
            const Event& e = feed[next];
            switch (e.kind) {
            case Event::Kind::on:
                runner.On();
                break;
            case Event::Kind::off:
                runner.Off();
                break;
            case Event::Kind::key:
                runner.Key(static_cast<uint8_t>(e.value));
                break;
            case Event::Kind::slider:
                runner.Slider(e.value);
                break;
            case Event::Kind::keyFast:
                runner.KeyFast(e.value != 0);
                break;
            }
            runner.AdvanceTo(runner.Now());  // paced: the cycles the event needs
            backToBack();
        }
        outcome.atTicks.push_back(InstrumentSnapshot());
        runner.AdvanceTo(Runner::STEP * static_cast<int64_t>(step));
        backToBack();
    }
    outcome.cycles = runner.Cycles();
    return outcome;
}

TEST(Pacing, ThePacedLoopShowsAndHoldsWhatTheBackToBackLoopDoes) {
    constexpr uint64_t STEPS = 12000;  // 20 minutes of instrument time
    for (const uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<Event> feed = Feed(seed, STEPS);
        const Outcome backToBack = Play(feed, STEPS, false, seed);
        const Outcome paced = Play(feed, STEPS, true, seed);
        ASSERT_EQ(backToBack.atTicks.size(), paced.atTicks.size());
        for (std::size_t tick = 0; tick < paced.atTicks.size(); ++tick)
            ASSERT_EQ(backToBack.atTicks[tick], paced.atTicks[tick]) << "at tick " << tick;
        // And it does so with far fewer cycles: about one after each tick while on.
        EXPECT_LT(paced.cycles * 2, backToBack.cycles);
        EXPECT_GT(paced.cycles, STEPS / 2);
    }
}

}  // namespace
