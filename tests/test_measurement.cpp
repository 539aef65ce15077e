// RPM measurement: pulse-count and period formulas, clamp, peak hold, alarm flags.
#include <gtest/gtest.h>

#include "core/measurement.h"
#include "core/state.h"
#include "core/timebase.h"
#include "engine/instrument.h"
#include "tests/support/hookrecorder.h"

namespace {

// ComputePeriodConstant is run here because period mode divides by the stored constant, which
// changing PulsesPerRev100 does not refresh.
class Measurement : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        ResetToDefaults();
        ComputePeriodConstant();
    }
};

// UpdateMeasurement samples the slider into PulseCount and PulsePeriod first; a slider of 0 gives
// 0 for both.
TEST_F(Measurement, SamplesTheSliderFirst) {
    MoveSlider(20000);
    UpdateMeasurement();
    EXPECT_EQ(20000u, State.PulseCount);
    EXPECT_EQ(1u, State.PulsePeriod);  // 25 us between pulses, one 32 us grain when rounded
    EXPECT_STREQ("20000", SliderCaption());
    MoveSlider(0);
    UpdateMeasurement();
    EXPECT_EQ(0u, State.PulseCount);
    EXPECT_EQ(0u, State.PulsePeriod);
    EXPECT_STREQ("0", SliderCaption());
}

// Pulse-count RPM is LastWindowPulses × 12000 / PulsesPerRev100, capped at 100000: 7 pulses at 700
// give 84000 / 700 = 120. The product wraps at 2^32, so 357914 × 12000 = 4294968000 wraps to 704,
// and 704 / 600 = 1.
TEST_F(Measurement, PulseCountMode) {
    struct Case {
        uint32_t perRev100, pulses, rpm;
    };
    const Case cases[] = {
        {600, 1, 20},
        {600, 2250, 45000},
        {600, 5000, 100000},
        {600, 20000, 100000},
        {1, 9, 100000},
        {600, 0, 0},
        {50000, 20000, 4800},
        {700, 7, 120},
        // the product is taken modulo 2^32 before the division
        {1, 357913, 100000},
        {600, 357914, 1},
    };
    for (const auto& c : cases) {
        State.PulsesPerRev100 = c.perRev100;
        State.LastWindowPulses = c.pulses;
        UpdateMeasurement();
        EXPECT_EQ(c.rpm, State.Rpm) << c.perRev100 << " " << c.pulses;
    }
}

// The slider read by period and by count: the period of the window's pulses in 32 us grains,
// rounded, so both modes read the same RPM within that grain, and more pulses read more RPM.
TEST_F(Measurement, PeriodModeAndPulseModeSideBySide) {
    struct Case {
        uint32_t slider, period, periodRpm, pulseRpm;
    };
    // Period-mode RPM is PeriodConstant / PulsePeriod, with 312500 for the default 600. A period
    // of 7813 gives 39 where counting gives 40, and a period of 3 would give 104166, capped at
    // 100000. A period of 0 reads 0.
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 15625, 20, 20},
        {2, 7813, 39, 40},
        {100, 156, 2003, 2000},
        {2250, 7, 44642, 45000},
        {5000, 3, 100000, 100000},
        {20000, 1, 100000, 100000},
    };
    for (const auto& c : cases) {
        MoveSlider(c.slider);
        UpdateMeasurement();
        ClosePulseWindow();  // the window closes on what was sampled
        State.PeriodMode = 1;
        UpdateMeasurement();
        EXPECT_EQ(c.period, State.PulsePeriod) << c.slider;
        EXPECT_EQ(c.periodRpm, State.Rpm) << c.slider;
        State.PeriodMode = 0;
        UpdateMeasurement();
        EXPECT_EQ(c.pulseRpm, State.Rpm) << c.slider;
    }
}

TEST_F(Measurement, PeriodModeClampsAtTheLimit) {
    State.PeriodMode = 1;
    State.PulsesPerRev100 = 1;
    ComputePeriodConstant();
    MoveSlider(100);  // 187500000 / 156
    UpdateMeasurement();
    EXPECT_EQ(100000u, State.Rpm);
}

// The expected values fit 60000 / PulsesPerRev100 truncated first, then times 3125: 700 gives 85 ×
// 3125 = 265625, below the exact 267857, and 6001 gives 9 × 3125 = 28125.
TEST_F(Measurement, PeriodConstantUsesSignedDivisionsInOrder) {
    struct Case {
        uint32_t perRev100, constant;
    };
    const Case cases[] = {
        {600, 312500}, {700, 265625}, {6001, 28125}, {50000, 3125}, {1, 187500000},
    };
    for (const auto& c : cases) {
        State.PulsesPerRev100 = c.perRev100;
        ComputePeriodConstant();
        EXPECT_EQ(c.constant, State.PeriodConstant) << c.perRev100;
    }
}

// 2250 × 12000 / 700 = 38571 at once. Period mode keeps dividing by the old constant (312500 / 156
// = 2003) until ComputePeriodConstant gives 265625, and then 265625 / 156 = 1702.
TEST_F(Measurement, EditedPulsesPerRevActsAtOnceOnlyInPulseCountMode) {
    State.PulsesPerRev100 = 700;
    State.LastWindowPulses = 2250;
    UpdateMeasurement();
    EXPECT_EQ(38571u, State.Rpm);
    State.PeriodMode = 1;
    MoveSlider(100);  // a period of 156
    UpdateMeasurement();
    EXPECT_EQ(2003u, State.Rpm);  // still the constant of 600
    ComputePeriodConstant();
    UpdateMeasurement();
    EXPECT_EQ(1702u, State.Rpm);
}

// ResetMaxRpm sets the peak to the current Rpm and fires StoreMaxRpm once; after that,
// UpdateMeasurement raises MaxRpm only on a strictly higher reading.
TEST_F(Measurement, PeakHoldOnlyRises) {
    State.Rpm = 12000;
    {
        HookRecorder hooks;
        ResetMaxRpm();
        EXPECT_EQ(12000u, State.MaxRpm);
        EXPECT_EQ(1, hooks.Count(Hook::StoreMaxRpm));
    }
    State.LastWindowPulses = 600;  // 12000 again
    UpdateMeasurement();
    EXPECT_EQ(12000u, State.MaxRpm);
    State.LastWindowPulses = 601;
    UpdateMeasurement();
    EXPECT_EQ(12020u, State.MaxRpm);
    State.LastWindowPulses = 1;
    UpdateMeasurement();
    EXPECT_EQ(20u, State.Rpm);
    EXPECT_EQ(12020u, State.MaxRpm);
}

void Measure(uint32_t pulses) {
    State.LastWindowPulses = pulses;
    UpdateMeasurement();
}

// The default threshold is 45000 and the alarm fires only above it: 2251 × 12000 / 600 = 45020. A
// new alarm starts unacknowledged.
TEST_F(Measurement, AlarmAboveThresholdOnly) {
    Measure(2250);  // 45000: equal is no alarm
    EXPECT_EQ(0, State.AlarmActive);
    Measure(2251);  // 45020
    EXPECT_EQ(1, State.AlarmActive);
    EXPECT_EQ(0, State.AlarmAcknowledged);
}

// 3000 pulses read 60000, far above the threshold, yet with the alarm disabled both flags are
// cleared.
TEST_F(Measurement, DisablingTheAlarmClearsBothFlags) {
    Measure(3000);
    State.AlarmAcknowledged = 1;
    State.AlarmEnabled = 0;
    Measure(3000);
    EXPECT_EQ(0, State.AlarmActive);
    EXPECT_EQ(0, State.AlarmAcknowledged);
}

// Falling to the threshold for a single update ends the alarm and drops the acknowledgement, so
// the next excursion needs a new one.
TEST_F(Measurement, AcknowledgementLastsOnlyWhileTheAlarmHolds) {
    Measure(3000);
    State.AlarmAcknowledged = 1;
    Measure(2900);
    EXPECT_EQ(1, State.AlarmAcknowledged);  // still above the threshold
    Measure(2250);                          // exactly AlarmRpm for one cycle
    EXPECT_EQ(0, State.AlarmActive);
    EXPECT_EQ(0, State.AlarmAcknowledged);
    Measure(3000);
    EXPECT_EQ(1, State.AlarmActive);
    EXPECT_EQ(0, State.AlarmAcknowledged);
}

}  // namespace
