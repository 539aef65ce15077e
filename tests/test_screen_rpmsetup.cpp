// RPM SETUP: the seven lines with their 14-character rules, the editors and their wraps, the
// KeyStep of the pulses editor, and the period constant computed only on DONE.
#include <gtest/gtest.h>

#include <vector>

#include "core/hooks.h"
#include "core/measurement.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/screentest.h"
#include "ui/listscreen.h"
#include "ui/screens.h"

namespace {

class RpmSetup : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ComputePeriodConstant();
        Open(ScreenRpmSetup);
        State.Cursor = 0;
        State.Editing = 0;
    }
    // The pixels of menu line n (rows 8n + 8 ... 8n + 15) as the screen drew them.
    static PixelSet Line(uint8_t n) { return LitPixelsIn(0, 8 * n + 8, 113, 8 * n + 15); }
    // The same line drawn alone by the menu-row routine, with the screen's Cursor and Editing.
    static PixelSet Row(uint8_t n, const char* label, const char* value) {
        return Drawn([&] { DrawMenuRowConst(n, label, value, MenuRowHighlight(n)); });
    }
};

TEST_F(RpmSetup, FactorySettingsOnEveryLine) {
    Run();
    struct Expected {
        uint8_t line;
        const char *label, *value;
    };
    const Expected lines[] = {
        {1, "DISP: ", "PERCENT"}, {2, "100%RPM: ", "50000"}, {3, "ALM ON/OFF: ", "ON"},
        {4, "ALARM: ", "45000"},  {5, "PUL/REV: ", "6.00"},  {6, "PULSE: ", "PULSE"},
    };
    const PixelSet done = Line(0);
    std::vector<PixelSet> shown;
    for (const Expected& e : lines) shown.push_back(Line(e.line));
    EXPECT_EQ(Drawn([] { LcdText8(9, 8, "*** DONE ***", single, inverse); }), done);
    for (std::size_t i = 0; i < std::size(lines); ++i)
        EXPECT_EQ(Row(lines[i].line, lines[i].label, lines[i].value), shown[i]) << lines[i].label;
}

// Each line stays at 14 characters: "100%RPM:" gives up its space to six digits and
// "ALM ON/OFF:" its space to OFF.
TEST_F(RpmSetup, LinesThatGiveUpASpace) {
    struct Case {
        uint8_t displayPercent, alarmEnabled;
        uint32_t fullScale, scale;
        uint8_t line;
        const char *label, *value;
    };
    const Case cases[] = {
        {1, 1, 100000, 25000, 2, "100%RPM:", "100000"},
        {1, 1, 99500, 25000, 2, "100%RPM: ", "99500"},
        {1, 1, 1000, 25000, 2, "100%RPM: ", "1000"},
        {0, 1, 100000, 25000, 2, "SCALE: ", "25000"},
        {0, 1, 50000, 100000, 2, "SCALE: ", "100000"},
        {1, 0, 50000, 25000, 3, "ALM ON/OFF:", "OFF"},
        {1, 1, 50000, 25000, 3, "ALM ON/OFF: ", "ON"},
    };
    for (const Case& c : cases) {
        State.DisplayPercent = c.displayPercent;
        State.AlarmEnabled = c.alarmEnabled;
        State.FullScaleRpm = c.fullScale;
        State.ScaleRpm = c.scale;
        Run();
        const PixelSet shown = Line(c.line);
        EXPECT_EQ(Row(c.line, c.label, c.value), shown) << c.label << c.value;
    }
}

// "%.2f" of the value times 0.01; from 100.00 the fifteenth character shows two columns only.
TEST_F(RpmSetup, PulsesPerRevolutionWithTwoDecimals) {
    struct Case {
        uint32_t value;
        const char* shown;
    };
    const Case cases[] = {{600, "6.00"},   {1, "0.01"},       {5, "0.05"},
                          {9999, "99.99"}, {12345, "123.45"}, {50000, "500.00"}};
    for (const Case& c : cases) {
        State.PulsesPerRev100 = c.value;
        Run();
        const PixelSet shown = Line(5);
        EXPECT_EQ(Row(5, "PUL/REV: ", c.shown), shown) << c.value;
    }
    State.PulsesPerRev100 = 12345;
    Run();
    // The last '5' starts at column 112: its columns 112 and 113 show, the rest is cut.
    EXPECT_FALSE(LitPixelsIn(112, 48, 113, 55).empty());
}

TEST_F(RpmSetup, MovingStopsAtDoneAndAtTheLastLine) {
    struct Case {
        uint8_t from, key, to;
    };
    const Case cases[] = {
        {0, keyF1, 0}, {0, keyAntiClockwise, 0}, {0, keyF2, 1}, {5, keyClockwise, 6},
        {6, keyF2, 6}, {6, keyClockwise, 6},     {6, keyF1, 5}, {3, keyAntiClockwise, 2}};
    for (const Case& c : cases) {
        State.Cursor = c.from;
        Press(c.key);
        EXPECT_EQ(c.to, State.Cursor) << int(c.from) << " " << KeyName(c.key);
    }
}

// While editing, the clockwise turn and F1 increase, the other two decrease; Cursor stays.
TEST_F(RpmSetup, EditorsAndTheirWraps) {
    struct Case {
        uint8_t line, key, step;
        uint32_t InstrumentState::*field;
        uint32_t before, after;
    };
    using S = InstrumentState;
    const Case cases[] = {
        {2, keyClockwise, 1, &S::FullScaleRpm, 99500, 100000},
        {2, keyF1, 1, &S::FullScaleRpm, 100000, 1000},
        {2, keyAntiClockwise, 1, &S::FullScaleRpm, 1000, 100000},
        {2, keyF2, 1, &S::FullScaleRpm, 50000, 49500},
        {4, keyClockwise, 1, &S::AlarmRpm, 45000, 45500},
        {4, keyF2, 1, &S::AlarmRpm, 1000, 100000},
        {4, keyF1, 1, &S::AlarmRpm, 100000, 1000},
        {5, keyClockwise, 1, &S::PulsesPerRev100, 50000, 1},
        {5, keyAntiClockwise, 1, &S::PulsesPerRev100, 1, 50000},
        {5, keyF1, 1, &S::PulsesPerRev100, 600, 601},
        {5, keyClockwise, 10, &S::PulsesPerRev100, 600, 610},
        {5, keyF2, 10, &S::PulsesPerRev100, 5, 50000},
        {5, keyAntiClockwise, 10, &S::PulsesPerRev100, 11, 1},
        {5, keyF2, 10, &S::PulsesPerRev100, 10, 50000},
        {5, keyF1, 10, &S::PulsesPerRev100, 49991, 1},
        {5, keyF1, 10, &S::PulsesPerRev100, 49990, 50000},
    };
    for (const Case& c : cases) {
        SetUp();
        State.Cursor = c.line;
        State.Editing = 1;
        State.KeyStep = c.step;
        State.*c.field = c.before;
        Press(c.key);
        EXPECT_EQ(c.after, State.*c.field)
            << "line " << int(c.line) << " " << KeyName(c.key) << " from " << c.before;
        EXPECT_EQ(c.line, State.Cursor);
        EXPECT_EQ(1, State.Editing);
    }
}

// Line 2 edits the full scale in percent mode and the bar scale in RPM mode; the toggles flip on
// every turning and arrow key.
TEST_F(RpmSetup, TogglesAndTheScaleLineFollowTheDisplayMode) {
    State.Cursor = 1;
    State.Editing = 1;
    Press(keyF1);
    EXPECT_EQ(0, State.DisplayPercent);
    EXPECT_EQ(50000u, State.FullScaleRpm);
    EXPECT_EQ(25000u, State.ScaleRpm);
    State.Cursor = 2;
    Press(keyClockwise);
    EXPECT_EQ(25500u, State.ScaleRpm);
    EXPECT_EQ(50000u, State.FullScaleRpm);
    State.Cursor = 1;
    Press(keyAntiClockwise);
    State.Cursor = 2;
    Press(keyClockwise);
    EXPECT_EQ(50500u, State.FullScaleRpm);
    EXPECT_EQ(25500u, State.ScaleRpm);

    for (uint8_t key = keyClockwise; key <= keyF2; ++key) {
        for (uint8_t line : {1, 3, 6}) {
            SetUp();
            State.Cursor = line;
            State.Editing = 1;
            const uint8_t before[] = {State.DisplayPercent, State.AlarmEnabled, State.PeriodMode};
            Press(key);
            const uint8_t after[] = {State.DisplayPercent, State.AlarmEnabled, State.PeriodMode};
            const int changed = line == 1 ? 0 : line == 3 ? 1 : 2;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(i == changed ? 1 - before[i] : before[i], after[i])
                    << "line " << int(line) << " " << KeyName(key);
        }
    }
}

TEST_F(RpmSetup, PushTogglesEditingOnValueLines) {
    for (uint8_t line = 1; line <= 6; ++line) {
        State.Cursor = line;
        State.Editing = 0;
        Press(keyPush);
        EXPECT_EQ(1, State.Editing) << int(line);
        Press(keyPush);
        EXPECT_EQ(0, State.Editing) << int(line);
        EXPECT_TRUE(OnScreen(ScreenRpmSetup));
    }
}

// DONE recomputes the period constant and shows the RPM SETUP entry again; nothing is stored.
TEST_F(RpmSetup, DoneComputesThePeriodConstant) {
    State.Cursor = 5;
    State.Editing = 1;
    Press(keyF1);  // 600 -> 601
    State.PulsesPerRev100 = 700;
    EXPECT_EQ(312500u, State.PeriodConstant);
    State.Cursor = 0;
    State.Editing = 0;
    HookRecorder hooks;
    Press(keyPush);
    EXPECT_TRUE(OnScreen(ScreenMainMenu));
    EXPECT_EQ(4, State.Cursor);
    EXPECT_EQ(0, State.Editing);
    EXPECT_EQ(265625u, State.PeriodConstant);
    EXPECT_TRUE(hooks.calls.empty());
}

// The idle return keeps what was changed and works the period constant out afresh, so TIME mode
// reads right at once: PUL/REV 3.00 doubles it. Nothing changed, nothing moves.
TEST_F(RpmSetup, IdleReturnKeepsTheChangeAndRecomputes) {
    State.IdleSeconds = 0;
    IdleReturn();
    EXPECT_TRUE(OnScreen(ScreenMain));
    EXPECT_EQ(312500u, State.PeriodConstant);

    Open(ScreenRpmSetup);
    State.Cursor = 5;
    State.Editing = 1;
    State.KeyStep = 10;
    for (int press = 0; press < 30; ++press) Press(keyAntiClockwise);
    ASSERT_EQ(300u, State.PulsesPerRev100);
    EXPECT_EQ(312500u, State.PeriodConstant);  // not while the screen is open
    State.IdleSeconds = 0;
    IdleReturn();
    EXPECT_TRUE(OnScreen(ScreenMain));
    EXPECT_EQ(300u, State.PulsesPerRev100);
    EXPECT_EQ(625000u, State.PeriodConstant);
}

TEST_F(RpmSetup, GoldenFrames) {
    const GoldenFrame frames[] = {
        {"rpmsetup_factory_line1", ScreenRpmSetup, 1, 0, nullptr},
        {"rpmsetup_factory_editing_line5", ScreenRpmSetup, 5, 1, nullptr},
        {"rpmsetup_fullscale_100000_alarm_off", ScreenRpmSetup, 2, 0,
         [] {
             State.FullScaleRpm = 100000;
             State.AlarmEnabled = 0;
         }},
        {"rpmsetup_pulses_12345", ScreenRpmSetup, 5, 0, [] { State.PulsesPerRev100 = 12345; }},
    };
    ExpectGoldenFrames(frames);
}

}  // namespace
