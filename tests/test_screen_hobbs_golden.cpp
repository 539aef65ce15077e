// Whole frames of the Hobbs meter menu, its time entry screens and the access code screens against
// committed references in tests/golden/.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "core/state.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

class HobbsGolden : public ScreenTest {
protected:
    void Show(Screen screen, uint8_t cursor) {
        Open(screen);
        State.Cursor = cursor;
        Run();
    }
    static void SetDigits(std::initializer_list<uint8_t> digits) {
        std::copy(digits.begin(), digits.end(), State.EditDigits);
    }
};

TEST_F(HobbsGolden, MenuBrowsingOnSetHobbsTime) {
    Show(ScreenHobbsMenu, 2);
    EXPECT_TRUE(MatchesGolden("hobbs_menu_browse"));
}

// Only the value is inverse while it is being changed; 1000 keeps its leading space.
TEST_F(HobbsGolden, MenuEditingTheHobbsRpm) {
    State.HobbsRpm = 1000;
    State.HourFractionDecimal = 1;
    State.Editing = 1;
    Show(ScreenHobbsMenu, 1);
    EXPECT_TRUE(MatchesGolden("hobbs_menu_edit_rpm"));
}

TEST_F(HobbsGolden, SetHobbsTimeMinutesOnTheTensOfMinutes) {
    SetDigits({0, 1, 2, 3, 4, 5});
    Show(ScreenSetHobbsTime, 4);
    EXPECT_TRUE(MatchesGolden("set_hobbs_time_minutes"));
}

TEST_F(HobbsGolden, SetHobbsTimeDecimalOnTheLastHourDigit) {
    State.HourFractionDecimal = 1;
    SetDigits({9, 9, 9, 9, 7, 5});
    Show(ScreenSetHobbsTime, 3);
    EXPECT_TRUE(MatchesGolden("set_hobbs_time_decimal"));
}

TEST_F(HobbsGolden, SetMaintTimeOnTheMiddleDigit) {
    SetDigits({0, 5, 0});
    Show(ScreenSetMaintTime, 1);
    EXPECT_TRUE(MatchesGolden("set_maint_time"));
}

TEST_F(HobbsGolden, CodeEntryScreens) {
    struct Case {
        Screen screen;
        uint8_t cursor;
        const char* golden;
    };
    const Case cases[] = {
        {ScreenEnterHobbsCode, 0, "code_enter_hobbs"},
        {ScreenEnterCurrentCode, 1, "code_enter_current"},
        {ScreenEnterNewCode, 2, "code_enter_new"},
        {ScreenConfirmNewCode, 3, "code_confirm_new"},
    };
    for (const auto& c : cases) {
        SetDigits({2, 5, 8, 0});
        Show(c.screen, c.cursor);
        EXPECT_TRUE(MatchesGolden(c.golden)) << c.golden;
    }
}

TEST_F(HobbsGolden, Messages) {
    State.ReturnScreen = ScreenHobbsMenu;
    Show(ScreenIncorrectCode, 2);
    EXPECT_TRUE(MatchesGolden("code_incorrect"));
    Show(ScreenCodeChanged, 5);
    EXPECT_TRUE(MatchesGolden("code_changed"));
}

}  // namespace
