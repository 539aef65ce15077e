// The master code is a build setting: this program links the master code file generated with
// another code in place of the build's, and that code, not the instrument's default, opens the
// code change. The other code and the default come from the build (TQ5_OTHER_MASTER_CODE,
// TQ5_DEFAULT_MASTER_CODE).
#include <gtest/gtest.h>

#include <cstdint>

#include "core/state.h"
#include "tests/support/screentest.h"
#include "ui/mastercode.h"
#include "ui/screens.h"

namespace {

constexpr uint32_t OTHER_CODE = TQ5_OTHER_MASTER_CODE;
constexpr uint32_t DEFAULT_CODE = TQ5_DEFAULT_MASTER_CODE;
static_assert(OTHER_CODE != DEFAULT_CODE);

class MasterCodeSetting : public ScreenTest {
protected:
    // A code that is neither, so that only the master code can open the change.
    static constexpr uint32_t HOBBS_CODE = 1111;
    static_assert(HOBBS_CODE != OTHER_CODE && HOBBS_CODE != DEFAULT_CODE);

    Screen AfterTyping(Screen screen, uint32_t code) {
        SetUp();
        State.HobbsCode = HOBBS_CODE;
        Open(screen);
        TypeCode(code);
        return State.CurrentScreen;
    }
};

TEST_F(MasterCodeSetting, TheBuildsCodeIsTheOneLinkedIn) {
    EXPECT_TRUE(IsMasterCode(OTHER_CODE));
    EXPECT_FALSE(IsMasterCode(DEFAULT_CODE));
}

TEST_F(MasterCodeSetting, AnotherCodeOpensTheChangeAndTheDefaultIsRefused) {
    EXPECT_TRUE(SameScreen(AfterTyping(ScreenEnterCurrentCode, OTHER_CODE), ScreenEnterNewCode));
    EXPECT_TRUE(SameScreen(AfterTyping(ScreenEnterCurrentCode, DEFAULT_CODE), ScreenIncorrectCode));
    EXPECT_TRUE(SameScreen(AfterTyping(ScreenEnterCurrentCode, HOBBS_CODE), ScreenEnterNewCode));
}

// Still only on ENTER CURRENT CODE.
TEST_F(MasterCodeSetting, TheOtherCodeDoesNotOpenTheHobbsTime) {
    EXPECT_TRUE(SameScreen(AfterTyping(ScreenEnterHobbsCode, OTHER_CODE), ScreenIncorrectCode));
    EXPECT_TRUE(SameScreen(AfterTyping(ScreenEnterHobbsCode, HOBBS_CODE), ScreenSetHobbsTime));
}

}  // namespace
