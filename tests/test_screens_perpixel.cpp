// Whole screens, page bytes against per pixel: seeded random walks of key presses from the main
// display through every screen of the registry, with random readings, flight and Hobbs times and
// alarm states along the way, and now and then a screen opened directly. At every step the current
// screen draws its picture here and, from a copy of the same state, in the per-pixel module; the
// two pictures must be the same bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

#include "core/state.h"
#include "lcd/lcd.h"
#include "engine/instrument.h"
#include "tests/support/lcdtext.h"
#include "tests/support/perpixelmodule/perpixelinstrument.h"
#include "ui/screens.h"

namespace {

const PerPixelInstrument* const perPixel = LoadPerPixelInstrument();

// The state's screens by name, for the module's own routines.
Screen InModule(Screen screen) {
    const char* name = ScreenName(screen);
    return name ? perPixel->screenNamed(name) : nullptr;
}

// The current screen drawn here and in the module from the same state, with no key waiting.
::testing::AssertionResult SamePictureBothWays() {
    State.PendingKey = keyNone;
    *perPixel->state = State;
    perPixel->state->CurrentScreen = InModule(State.CurrentScreen);
    perPixel->state->ReturnScreen = InModule(State.ReturnScreen);
    perPixel->frame();
    LcdClear();
    State.CurrentScreen();
    if (std::memcmp(LcdBuffer, perPixel->lcd, LCD_BYTES) == 0) return ::testing::AssertionSuccess();
    uint8_t expected[LCD_BYTES];
    std::memcpy(expected, perPixel->lcd, LCD_BYTES);
    return ::testing::AssertionFailure()
           << ScreenName(State.CurrentScreen) << " on the page bytes:\n"
           << LcdAsText() << "per pixel:\n"
           << LcdAsText(expected);
}

// Live values a running instrument can show.
void RandomLiveValues(std::mt19937& random) {
    auto upTo = [&](uint32_t max) {
        return std::uniform_int_distribution<uint32_t>(0, max)(random);
    };
    State.Rpm = upTo(4) == 0 ? upTo(200000) : upTo(60000);
    State.MaxRpm = State.Rpm + upTo(20000);
    State.AlarmActive = static_cast<uint8_t>(upTo(1));
    State.AlarmAcknowledged = static_cast<uint8_t>(upTo(1));
    State.BlinkPhase = static_cast<uint8_t>(upTo(1));
    State.InFlight = static_cast<uint8_t>(upTo(1));
    State.FlightHours = static_cast<uint8_t>(upTo(99));
    State.FlightMinutes = static_cast<uint8_t>(upTo(59));
    State.HobbsHours = upTo(9999);
    State.HobbsMinutes = static_cast<uint8_t>(upTo(59));
    State.MaintHours = upTo(9999);
    State.MaintMinutes = static_cast<uint8_t>(upTo(59));
    State.KeyStep = upTo(1) ? 10 : 1;
}

// Now and then a screen the walk reaches seldom (codes are rarely typed right by chance) is opened
// directly: any screen of the registry, its Cursor within its lines, digits 0 ... 9 to edit.
void OpenAnyScreen(std::mt19937& random) {
    auto upTo = [&](int max) { return std::uniform_int_distribution<int>(0, max)(random); };
    const auto screens = AllScreens();
    const ScreenEntry& entry = screens[upTo(static_cast<int>(screens.size()) - 1)];
    State.CurrentScreen = entry.screen;
    State.ReturnScreen = ScreenMain;
    State.Cursor = static_cast<uint8_t>(upTo(entry.lastCursor ? *entry.lastCursor : 0));
    State.Editing = static_cast<uint8_t>(upTo(1));
    for (uint8_t& digit : State.EditDigits) digit = static_cast<uint8_t>(upTo(9));
}

TEST(WholeScreens, EveryScreenDrawsTheSamePictureAsPerPixel) {
    ASSERT_NE(perPixel, nullptr) << "the per-pixel module did not load";
    std::map<std::string, int> drawn;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        ResetProgram();
        ResetToDefaults();
        State.CurrentScreen = ScreenMain;
        for (int step = 0; step < 400; ++step) {
            if (step % 10 == 0) RandomLiveValues(random);
            if (step % 25 == 24) OpenAnyScreen(random);
            ASSERT_TRUE(SamePictureBothWays()) << "seed " << seed << ", step " << step;
            ++drawn[ScreenName(State.CurrentScreen)];
            // The knob and F1/F2, with the knob's turns twice as likely: they move the menus.
            static constexpr uint8_t kKeys[] = {keyPush,          keyClockwise, keyClockwise,
                                                keyAntiClockwise, keyF1,        keyF2};
            State.PendingKey = kKeys[std::uniform_int_distribution<int>(0, 5)(random)];
            LcdClear();
            State.CurrentScreen();
        }
    }
    for (const ScreenEntry& entry : AllScreens())
        EXPECT_GT(drawn[entry.name], 0) << entry.name << " was never reached";
}

}  // namespace
