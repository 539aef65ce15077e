// The flight log scenario run by tq5-script: its three pictures of the first log page, row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lcd/furniture.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/lcdtext.h"
#include "tests/test_script_run.h"

namespace {

// The first log page as it must look: title, DONE and entries 1 ... 6 with the given times.
std::string FirstPage(const std::vector<std::string>& times) {
    LcdClear();
    DrawTitleConst(" FLIGHT LOG ");
    LcdText8(9, 8, "*** DONE ***", single, inverse);
    for (int entry = 1; entry <= 6; ++entry) {
        const std::string row = std::to_string(entry) + ": " + times[entry - 1];
        LcdText8(0, static_cast<uint8_t>(8 + 8 * entry), row.c_str(), single, normal);
    }
    return LcdAsText();
}

TEST(ScriptFlightLog, TheScenarioShowsTwoFlightsThenAnEmptyLog) {
    ScriptDir dir;
    const ScriptRun run = dir.RunProgram({TQ5_SOURCE_DIR "/tests/scripts/flight_log.tq5"}, "");
    ASSERT_EQ(0, run.status) << run.err;
    const std::size_t frame = (LCD_WIDTH + 1) * LCD_HEIGHT;
    ASSERT_EQ(3 * frame, run.out.size());
    const std::string flown = FirstPage({"00:02", "00:03", "-----", "-----", "-----", "-----"});
    const std::string erased = FirstPage(std::vector<std::string>(6, "-----"));
    EXPECT_EQ(flown, run.out.substr(0, frame)) << "after two flights";
    EXPECT_EQ(flown, run.out.substr(frame, frame)) << "after OFF and ON";
    EXPECT_EQ(erased, run.out.substr(2 * frame, frame)) << "after ERASE LOG";
}

}  // namespace
