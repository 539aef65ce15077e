// The LCD's colours from its contrast and backlight: today's colours at the factory settings,
// fading and darkening in one direction each over the whole range, and the panel that follows
// only the contrast and backlight hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "engine/lcdcolours.h"
#include "engine/instrument.h"
#include "engine/lcdpanel.h"
#include "tests/support/hookrecorder.h"
#include "ui/editors.h"

namespace {

int Red(uint32_t rgb) {
    return static_cast<int>((rgb >> 16) & 0xFF);
}
int Green(uint32_t rgb) {
    return static_cast<int>((rgb >> 8) & 0xFF);
}
int Blue(uint32_t rgb) {
    return static_cast<int>(rgb & 0xFF);
}
// The light of a colour, as the sum of its channels.
int Light(uint32_t rgb) {
    return Red(rgb) + Green(rgb) + Blue(rgb);
}
// How far a colour is from grey: its brightest channel less its darkest.
int Tint(uint32_t rgb) {
    return std::max({Red(rgb), Green(rgb), Blue(rgb)}) -
           std::min({Red(rgb), Green(rgb), Blue(rgb)});
}
// A difference a pilot sees at a glance: 16 steps a channel on average.
constexpr int VISIBLE = 48;

LcdColours At(int contrast, bool backlight) {
    return LcdColoursFor(static_cast<uint8_t>(contrast), backlight);
}

TEST(LcdColours, TheFactorySettingsGiveTodaysColours) {
    EXPECT_EQ(0x000000u, At(37, true).lit);
    EXPECT_EQ(0xC6CAC0u, At(37, true).unlit);
    EXPECT_EQ(LcdColours{}, At(LCD_CONTRAST_FACTORY, true));
    State = ProgramStartState();
    ResetToDefaults();
    EXPECT_EQ(LCD_CONTRAST_FACTORY, State.Contrast);  // the step power-on loads
}

TEST(LcdColours, TheEndsOfTheRange) {
    // At the top: black on a darker background; at 0: a faint shadow of the background.
    EXPECT_EQ(0x000000u, At(CONTRAST_MAX, true).lit);
    EXPECT_GE(Light(At(37, true).unlit) - Light(At(CONTRAST_MAX, true).unlit), VISIBLE);
    EXPECT_EQ(At(0, true).unlit, At(37, true).unlit);
    EXPECT_GT(Light(At(0, true).lit), Light(At(0, true).unlit) / 2);
    EXPECT_LT(Light(At(0, true).lit), Light(At(0, true).unlit));
    // Above the top reads as the top.
    EXPECT_EQ(At(CONTRAST_MAX, true), At(255, true));
    EXPECT_EQ(At(CONTRAST_MAX, false), At(58, false));
}

TEST(LcdColours, TenAndFiftySevenAreVisiblyDifferentFromTheFactoryStep) {
    for (const bool backlight : {true, false}) {
        SCOPED_TRACE(backlight);
        const LcdColours factory = At(37, backlight);
        EXPECT_GE(Light(At(10, backlight).lit) - Light(factory.lit), VISIBLE);
        EXPECT_GE(Light(factory.unlit) - Light(At(57, backlight).unlit), VISIBLE);
    }
}

// Lit pixels darken as the contrast rises, strictly up to the factory step and black from there;
// the background holds until the factory step and darkens strictly after it. Lit and unlit never
// meet, and no colour is lit at one setting and unlit at another, so a picture reads back.
TEST(LcdColours, EachColourMovesOneWayOverTheWholeRange) {
    for (const bool backlight : {true, false}) {
        for (int c = 1; c <= CONTRAST_MAX; ++c) {
            SCOPED_TRACE(std::to_string(c) + (backlight ? " on" : " off"));
            const LcdColours below = At(c - 1, backlight), here = At(c, backlight);
            if (c <= LCD_CONTRAST_FACTORY) {
                EXPECT_LT(Light(here.lit), Light(below.lit));
                EXPECT_EQ(here.unlit, below.unlit);
            } else {
                EXPECT_EQ(0x000000u, here.lit);
                EXPECT_LT(Light(here.unlit), Light(below.unlit));
            }
        }
        for (int c = 0; c <= CONTRAST_MAX; ++c) {
            const LcdColours here = At(c, backlight);
            EXPECT_LT(Light(here.lit), Light(here.unlit)) << c;
            for (const bool other : {true, false})
                for (int d = 0; d <= CONTRAST_MAX; ++d)
                    ASSERT_NE(here.lit, At(d, other).unlit) << c << " " << d;
        }
    }
}

TEST(LcdColours, WithoutTheBacklightTheBackgroundIsDarkerAndGreyer) {
    for (int c = 0; c <= CONTRAST_MAX; ++c) {
        SCOPED_TRACE(c);
        const LcdColours on = At(c, true), off = At(c, false);
        EXPECT_GE(Light(on.unlit) - Light(off.unlit), 2 * VISIBLE);
        EXPECT_LT(Tint(off.unlit), Tint(on.unlit));
        EXPECT_LE(Light(off.lit), Light(on.lit));
    }
    EXPECT_EQ(0x000000u, At(37, false).lit);  // black stays black
}

class LcdPanel : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
};

// The panel latches the setting when ApplyContrast is called: a setting written without the hook
// shows nothing until the next call.
TEST_F(LcdPanel, FollowsTheContrastAndBacklightHooksOnly) {
    EXPECT_EQ(LcdColours{}, LcdPanelColours());
    State.Contrast = 10;
    State.Backlight = 0;
    EXPECT_EQ(LcdColours{}, LcdPanelColours());
    ApplyContrast();
    EXPECT_EQ(At(10, true), LcdPanelColours());
    BacklightOff();
    EXPECT_EQ(At(10, false), LcdPanelColours());
    State.Contrast = 57;
    StoreSettings();
    AlarmOutputOn();
    EXPECT_EQ(At(10, false), LcdPanelColours());
    BacklightOn();
    EXPECT_EQ(At(10, true), LcdPanelColours());
    ResetToDefaults();  // what power-on does: the factory contrast applied, the light on
    EXPECT_EQ(LcdColours{}, LcdPanelColours());
    State.Contrast = 20;
    ApplyContrast();
    ResetLcdPanel();
    EXPECT_EQ(LcdColours{}, LcdPanelColours());
}

// A recorder watches the hooks after the panel: both see every call.
TEST_F(LcdPanel, AnotherWatcherSeesEveryCallToo) {
    HookRecorder hooks;
    State.Contrast = 0;
    ApplyContrast();
    BacklightOff();
    EXPECT_EQ(At(0, false), LcdPanelColours());
    EXPECT_EQ((std::vector<std::string>{"ApplyContrast", "BacklightOff"}), hooks.Names());
}

}  // namespace
