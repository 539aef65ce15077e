// START / STOP FLIGHT: the word follows InFlight, F1 starts or stops, other keys go back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "engine/instrument.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

// Each test starts with flight auto-detection off and the START / STOP FLIGHT screen already open.
class FlightStartStop : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        State.FlightAutoDetect = 0;
        Open(ScreenFlightStartStop);
    }
};

TEST_F(FlightStartStop, AsksToStartOnTheGroundAndToStopInFlight) {
    struct Case {
        uint8_t inFlight;
        const char *word, *action;
        uint8_t wordX;
    };
    // Centred on column 82: five cells from 62, four from 66.
    const Case cases[] = {{0, "START", " START ", 62}, {1, "STOP", " STOP ", 66}};
    for (const auto& c : cases) {
        State.InFlight = c.inFlight;
        // The expected picture comes from the same icon and text calls the screen should make, so
        // any extra or missing pixel after Run fails the comparison.
        const PixelSet expected = Drawn([&c] {
            LcdIcon(iconQuestion);
            LcdText8(c.wordX, 10, c.word, doubleHeight, normal);
            LcdText8(58, 30, "FLIGHT", doubleHeight, normal);
            // The action word, padded with a space each side, is drawn inverse on the bottom line.
            LcdText8(0, 56, c.action, single, inverse);
        });
        Run();
        EXPECT_EQ(expected, LitPixels()) << c.word;
    }
}

// A hand start drops whatever landing countdown a run-up left, so the new flight is not ended by
// it.
TEST_F(FlightStartStop, F1StartsAFlightFromZero) {
    // A previous flight's time and FlightValid are set first so the test shows F1 clears them.
    State.FlightHours = 1;
    State.FlightMinutes = 12;
    State.FlightSeconds = 40;
    State.FlightValid = 1;
    // Countdown 17 shows a leftover landing countdown is cleared; 0 covers the plain start.
    for (uint8_t countdown : {0, 17}) {
        // Reopened on each pass because F1 leaves for the main screen.
        Open(ScreenFlightStartStop);
        State.InFlight = 0;
        State.LandingCountdown = countdown;
        Press(keyF1);
        EXPECT_EQ(1, State.InFlight);
        EXPECT_EQ(0, State.FlightValid);
        EXPECT_EQ(0, State.FlightHours);
        EXPECT_EQ(0, State.FlightMinutes);
        EXPECT_EQ(0, State.FlightSeconds);
        EXPECT_EQ(0, State.LandingCountdown);
        EXPECT_TRUE(OnScreen(ScreenMain));
        // F1 is used up here, not handed on to the main screen.
        EXPECT_EQ(keyNone, State.PendingKey);
    }
}

TEST_F(FlightStartStop, F1StopsAFlightAndStoresItOnlyAfterAMinute) {
    // The StoreFlightRecord count must equal FlightValid: 0 stores nothing, 1 stores once.
    for (uint8_t valid : {0, 1}) {
        Open(ScreenFlightStartStop);
        State.InFlight = 1;
        State.FlightValid = valid;
        State.FlightSeconds = 42;
        // Made just before the press, so it sees only the hooks the key causes.
        HookRecorder hooks;
        Press(keyF1);
        EXPECT_EQ(0, State.InFlight);
        EXPECT_EQ(42, State.FlightSeconds);  // the last flight's time stays on the main display
        EXPECT_EQ(valid, hooks.Count(Hook::StoreFlightRecord));
        EXPECT_TRUE(OnScreen(ScreenMain));
    }
}

TEST_F(FlightStartStop, EveryOtherKeyReturnsWithoutStartingOrStopping) {
    for (uint8_t inFlight : {0, 1}) {
        for (uint8_t key : {keyPush, keyClockwise, keyAntiClockwise, keyF2}) {
            Open(ScreenFlightStartStop);
            State.InFlight = inFlight;
            // With a valid flight and 9 seconds set, any start, stop or store would show up below.
            State.FlightValid = 1;
            State.FlightSeconds = 9;
            HookRecorder hooks;
            Press(key);
            EXPECT_TRUE(OnScreen(ScreenMain));
            EXPECT_EQ(inFlight, State.InFlight);
            EXPECT_EQ(9, State.FlightSeconds);
            EXPECT_TRUE(hooks.calls.empty());
            EXPECT_EQ(keyNone, State.PendingKey);
        }
    }
}

}  // namespace
