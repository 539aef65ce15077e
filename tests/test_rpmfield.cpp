// The "Engine RPM" field's rules: pulses to RPM and back at the sensor's 6.00 pulses per
// revolution, every kind of typed text taken, clamped or refused with its message, and the
// steps kept within the slider.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/rpmfield.h"

namespace {

// Passes the length with the text, so ReadTypedRpm reads no further than size, with no terminator
// needed.
RpmEntry Typed(const std::string& text) {
    return ReadTypedRpm(text.data(), text.size());
}

// RpmMessageText writes into a buffer of RPM_MESSAGE_SIZE chars, and the string is read up to its
// terminating zero.
std::string Message(RpmTyped how) {
    char text[RPM_MESSAGE_SIZE];
    RpmMessageText(how, text);
    return text;
}

TEST(RpmField, TwentyRpmPerPulseOverTheWholeSlider) {
    // 20 RPM per pulse: 6.00 pulses per revolution and the 100 in its name give 20. At the
    // slider's end, 20000 pulses are 400000 RPM, the field's maximum.
    EXPECT_EQ(RPM_PER_PULSE, 20u);
    EXPECT_EQ(RpmOfPulses(0), 0u);
    EXPECT_EQ(RpmOfPulses(1), 20u);
    EXPECT_EQ(RpmOfPulses(2250), 45000u);
    EXPECT_EQ(RpmOfPulses(SLIDER_MAX), 400000u);
    EXPECT_EQ(RPM_FIELD_MAX, 400000u);
    // Every pulse count the slider can hold comes back unchanged through RPM.
    for (uint32_t pulses = 0; pulses <= SLIDER_MAX; ++pulses)
        ASSERT_EQ(PulsesOfRpm(RpmOfPulses(pulses)), pulses);
}

// Each pulse spans 20 RPM. 45009 is 2250.45 pulses, which rounds down to 2250. 45010 is exactly
// 2250.5, and a half goes up to 2251. In the same way 9 gives 0 and 10 gives 1.
TEST(RpmField, AnRpmGoesToTheNearestWholePulseHalvesUp) {
    const struct {
        uint32_t rpm, pulses;
    } cases[] = {
        {45000, 2250},
        {45009, 2250},
        {45010, 2251},
        {45029, 2251},
        {9, 0},
        {10, 1},
        {399989, 19999},
        {399990, 20000},
        {400000, 20000},
        // Beyond the slider: its end, with no overflow on the way, up to the largest uint32_t.
        {400010, 20000},
        {4294967290u, 20000},
        {4294967295u, 20000},
    };
    for (const auto& c : cases) EXPECT_EQ(PulsesOfRpm(c.rpm), c.pulses) << c.rpm;
}

// Out-of-range whole numbers are clamped to an end and still taken. Empty text, text that is not a
// number and text with decimals are refused with pulses at 0.
TEST(RpmField, TypedTextIsTakenClampedOrRefused) {
    const struct {
        const char* text;
        RpmTyped how;
        uint32_t pulses;
    } cases[] = {
        {"45000", RpmTyped::taken, 2250},
        {"  45000\t", RpmTyped::taken, 2250},
        {"+45000", RpmTyped::taken, 2250},
        {"045010", RpmTyped::taken, 2251},
        {"0", RpmTyped::taken, 0},
        {"-0", RpmTyped::taken, 0},
        {"400000", RpmTyped::taken, 20000},
        {"400001", RpmTyped::clampedToMax, 20000},
        {"4294967296", RpmTyped::clampedToMax, 20000},  // one past uint32_t: no wrap to 0
        {"99999999999999999999999999", RpmTyped::clampedToMax, 20000},
        {"-1", RpmTyped::clampedToZero, 0},
        {"-4294967296", RpmTyped::clampedToZero, 0},
        {"", RpmTyped::empty, 0},
        {"   ", RpmTyped::empty, 0},
        {"abc", RpmTyped::notANumber, 0},
        {"45,000", RpmTyped::notANumber, 0},
        {"45 000", RpmTyped::notANumber, 0},
        {"4.5e4", RpmTyped::notANumber, 0},
        {"0x10", RpmTyped::notANumber, 0},
        {"-", RpmTyped::notANumber, 0},
        {"+-5", RpmTyped::notANumber, 0},
        {".", RpmTyped::notANumber, 0},
        {"1.2.3", RpmTyped::notANumber, 0},
        {"45000.5", RpmTyped::decimals, 0},
        {"45000.0", RpmTyped::decimals, 0},
        {"45000.", RpmTyped::decimals, 0},
        {".5", RpmTyped::decimals, 0},
        {"-12.5", RpmTyped::decimals, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const RpmEntry entry = Typed(c.text);
        EXPECT_EQ(entry.how, c.how);
        EXPECT_EQ(entry.pulses, c.pulses);
        // Only the three refusals count as refused; a clamp does not.
        const bool refused = c.how == RpmTyped::empty || c.how == RpmTyped::notANumber ||
                             c.how == RpmTyped::decimals;
        EXPECT_EQ(entry.Refused(), refused);
        // No typed text can move the slider past its end.
        EXPECT_LE(entry.pulses, SLIDER_MAX);
    }
}

TEST(RpmField, OnlyTheLengthGivenIsRead) {
    const char text[] = "45000abc";
    // Only the first 5 chars are read, "45000", so the trailing "abc" is never seen.
    EXPECT_EQ(ReadTypedRpm(text, 5).how, RpmTyped::taken);
    EXPECT_EQ(ReadTypedRpm(text, 5).pulses, 2250u);
    EXPECT_EQ(ReadTypedRpm(text, 0).how, RpmTyped::empty);
    // The whole text includes "abc", which makes it not a number.
    EXPECT_EQ(ReadTypedRpm(text, std::strlen(text)).how, RpmTyped::notANumber);
}

TEST(RpmField, EveryClampAndRefusalIsSaid) {
    // A taken entry has nothing to say: its message is empty.
    EXPECT_EQ(Message(RpmTyped::taken), "");
    EXPECT_EQ(Message(RpmTyped::clampedToZero), "Engine RPM below 0: set to 0");
    EXPECT_EQ(Message(RpmTyped::clampedToMax), "Engine RPM above 400000: set to 400000");
    EXPECT_EQ(Message(RpmTyped::empty),
              "Engine RPM left empty; type a whole number from 0 to 400000");
    EXPECT_EQ(Message(RpmTyped::notANumber),
              "Engine RPM: not a number; type a whole number from 0 to 400000");
    EXPECT_EQ(Message(RpmTyped::decimals),
              "Engine RPM: no decimals; type a whole number from 0 to 400000");
}

// PULSE_STEP is one pulse and PULSE_PAGE_STEP a hundred: 2250 goes to 2251, or to 2350 by a page.
TEST(RpmField, StepsStopAtTheSlidersEnds) {
    const struct {
        uint32_t pulses;
        int32_t steps;
        uint32_t result;
    } cases[] = {
        {2250, PULSE_STEP, 2251},
        {2250, -PULSE_STEP, 2249},
        {2250, PULSE_PAGE_STEP, 2350},
        {2250, -PULSE_PAGE_STEP, 2150},
        {0, -PULSE_STEP, 0},
        {50, -PULSE_PAGE_STEP, 0},
        {SLIDER_MAX, PULSE_STEP, SLIDER_MAX},
        {19950, PULSE_PAGE_STEP, SLIDER_MAX},
        {0, INT32_MIN, 0},
        {SLIDER_MAX, INT32_MAX, SLIDER_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SteppedPulses(c.pulses, c.steps), c.result) << c.pulses << " " << c.steps;
}

}  // namespace
