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

void SetDigits(std::initializer_list<uint8_t> digits) {
    std::copy(digits.begin(), digits.end(), State.EditDigits);
}

const GoldenFrame FRAMES[] = {
    {"hobbs_menu_browse", ScreenHobbsMenu, 2, 0, nullptr},
    // Only the value is inverse while it is being changed; 1000 keeps its leading space.
    {"hobbs_menu_edit_rpm", ScreenHobbsMenu, 1, 1,
     [] {
         State.HobbsRpm = 1000;
         State.HourFractionDecimal = 1;
     }},
    // Minutes on the tens of minutes; decimal on the last hour digit.
    {"set_hobbs_time_minutes", ScreenSetHobbsTime, 4, 0,
     [] {
         SetDigits({0, 1, 2, 3, 4, 5});
     }},
    {"set_hobbs_time_decimal", ScreenSetHobbsTime, 3, 0,
     [] {
         State.HourFractionDecimal = 1;
         SetDigits({9, 9, 9, 9, 7, 5});
     }},
    {"set_maint_time", ScreenSetMaintTime, 1, 0,
     [] {
         SetDigits({0, 5, 0});
     }},
    // The code entry screens with 2580 typed, each on another digit.
    {"code_enter_hobbs", ScreenEnterHobbsCode, 0, 0,
     [] {
         SetDigits({2, 5, 8, 0});
     }},
    {"code_enter_current", ScreenEnterCurrentCode, 1, 0,
     [] {
         SetDigits({2, 5, 8, 0});
     }},
    {"code_enter_new", ScreenEnterNewCode, 2, 0,
     [] {
         SetDigits({2, 5, 8, 0});
     }},
    {"code_confirm_new", ScreenConfirmNewCode, 3, 0,
     [] {
         SetDigits({2, 5, 8, 0});
     }},
    {"code_incorrect", ScreenIncorrectCode, 2, 0, [] { State.ReturnScreen = ScreenHobbsMenu; }},
    {"code_changed", ScreenCodeChanged, 5, 0, [] { State.ReturnScreen = ScreenHobbsMenu; }},
};

class HobbsGolden : public ScreenTest {};

TEST_F(HobbsGolden, EveryFrame) {
    ExpectGoldenFrames(FRAMES);
}

}  // namespace
