// The controls' table every front end lays out from: every control in its place inside the form,
// one key per key control, the wheel's rule and the slider's tooltip.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/controls.h"

namespace {

// Ids must be unique across CONTROLS, and each rect must have a positive size and end inside its
// container. The container is the form for every control except the lcd, which is checked against
// the panel's width and height, so the test treats the lcd's x and y as offsets inside the panel.
TEST(Controls, EveryControlLiesInsideTheFormWithAnIdOfItsOwn) {
    std::set<std::string> ids;
    for (const ControlPlace& place : CONTROLS) {
        SCOPED_TRACE(place.id);
        EXPECT_TRUE(ids.insert(place.id).second);
        const ControlRect& r = place.rect;
        EXPECT_GT(r.width, 0);
        EXPECT_GT(r.height, 0);
        const ControlRect& outer = place.control == Control::lcd ? PlaceOf(Control::panel).rect
                                                                 : ControlRect{0, 0, FORM_WIDTH,
                                                                               FORM_HEIGHT};
        EXPECT_LE(r.x + r.width, outer.width);
        EXPECT_LE(r.y + r.height, outer.height);
    }
}

// The five keys, each delivered by exactly one control.
TEST(Controls, EachKeyHasOneControl) {
    std::vector<uint8_t> keys;
    for (const ControlPlace& place : CONTROLS)
        if (place.key != keyNone) keys.push_back(place.key);
    // The set comparison proves that the five keys all appear and that nothing else does, but a
    // set would hide a key given by two controls; the count of five rules that out.
    EXPECT_EQ((std::set<uint8_t>(keys.begin(), keys.end())),
              (std::set<uint8_t>{keyPush, keyClockwise, keyAntiClockwise, keyF1, keyF2}));
    EXPECT_EQ(5u, keys.size());
    EXPECT_EQ(keyPush, PlaceOf(Control::knob).key);
}

// KnobWheel::Add sums wheel deltas and returns whole turns of 120 each, keeping the remainder. A
// delta against the running direction drops the remainder first, so {-80, 80, 40} reads as 80 + 40
// = 120, which is one turn up. Leave drops the remainder too: 100 then 20 would make a turn, but
// not with a Leave between them.
TEST(KnobWheelRule, WholeStepsBecomeTurns) {
    struct Case {
        const char* name;
        std::vector<int> deltas;
        int turns;  // positive anticlockwise (away from the user)
    };
    const Case cases[] = {
        {"one step down", {-120}, -1},
        {"three small deltas down", {-40, -40, -40}, -1},
        {"one step up", {120}, 1},
        {"a touchpad's eighths up", {15, 15, 15, 15, 15, 15, 15, 15}, 1},
        {"less than a step", {-40, -40}, 0},
        {"a change of direction starts afresh", {-80, 80, 40}, 1},
        {"two steps in one delta", {-240}, -2},
        {"a sideways scroll", {0}, 0},
        {"just short, then the rest", {119, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnobWheel wheel;
        int turns = 0;
        for (int delta : c.deltas) turns += wheel.Add(delta);
        EXPECT_EQ(c.turns, turns);
    }
    KnobWheel wheel;
    wheel.Add(100);
    wheel.Leave();  // the pointer left the knob
    EXPECT_EQ(0, wheel.Add(20));
}

// The example converts 2250 pulses per half second to RPM: that is 4500 a second and 270000 a
// minute, divided by the pulses per revolution given in hundredths. So 610 gives 270000 / 6.10 =
// 44262, and 0 is shown as 6.00 with 45000. At 0.01 the figure is shown as 100000, although the
// division gives 27000000.
TEST(SliderHint, TheExampleFollowsThePulsesPerRevolution) {
    const struct {
        uint32_t perRev100;
        const char* text;
    } cases[] = {
        {0, "Engine sensor: pulses per half second. 2250 gives 45000 RPM at 6.00 pulses per "
            "revolution"},
        {610, "Engine sensor: pulses per half second. 2250 gives 44262 RPM at 6.10 pulses per "
              "revolution"},
        {50000, "Engine sensor: pulses per half second. 2250 gives 540 RPM at 500.00 pulses per "
                "revolution"},
        {1, "Engine sensor: pulses per half second. 2250 gives 100000 RPM at 0.01 pulses per "
            "revolution"},
    };
    // The slider's keys follow the example.
    const std::string keys = ". Arrow keys: 1 pulse; Page Up and Page Down: 100";
    for (const auto& c : cases) {
        char text[SLIDER_HINT_SIZE];
        SliderHintText(c.perRev100, text);
        EXPECT_EQ(c.text + keys, text) << c.perRev100;
    }
}

}  // namespace
