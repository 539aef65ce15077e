// Whole frames of the FLIGHT LOG screens against committed references in tests/golden/.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/state.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

struct LoggedFlight {
    uint8_t hours;
    uint8_t minutes;
};

// 22 flights, the newest first, so the last page ends in two empty entries; among them 99:59,
// the longest time a row can show, and whole hours.
constexpr LoggedFlight FLIGHTS[] = {
    {0, 42}, {1, 5},  {0, 18}, {2, 30}, {0, 3},  {12, 47}, {0, 55}, {3, 0},
    {0, 9},  {1, 30}, {0, 21}, {5, 12}, {0, 1},  {99, 59}, {0, 36}, {4, 44},
    {0, 12}, {7, 7},  {0, 50}, {10, 0}, {0, 27}, {2, 2},
};

class FlightLogGolden : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        int entry = 0;
        for (const LoggedFlight& flight : FLIGHTS) {
            State.FlightLogHours[entry] = flight.hours;
            State.FlightLogMinutes[entry] = flight.minutes;
            ++entry;
        }
    }
};

const GoldenFrame FRAMES[] = {
    {"flightlog_menu_detect", ScreenFlightLogMenu, 4, 0, nullptr},
    {"flightlog_menu_detect_editing", ScreenFlightLogMenu, 4, 1, [] { State.TakeoffRpm = 99500; }},
    {"flightlog_menu_manual", ScreenFlightLogMenu, 3, 0, [] { State.FlightAutoDetect = 0; }},
    {"flightlog_menu_manual_editing", ScreenFlightLogMenu, 3, 1,
     [] { State.FlightAutoDetect = 0; }},
    {"flightlog_page0", ScreenFlightLogView, 0, 0, nullptr},
    {"flightlog_page1", ScreenFlightLogView, 1, 0, nullptr},
    {"flightlog_page2", ScreenFlightLogView, 2, 0, nullptr},
    {"flightlog_page3", ScreenFlightLogView, 3, 0, nullptr},
    {"flightlog_page1_decimal", ScreenFlightLogView, 1, 0, [] { State.HourFractionDecimal = 1; }},
    {"flightlog_erase", ScreenEraseLog, 2, 0, nullptr},
    {"flightlog_in_flight", ScreenLogInFlight, 1, 0, [] { State.InFlight = 1; }},
};

TEST_F(FlightLogGolden, EveryFrame) {
    ExpectGoldenFrames(FRAMES);
}

}  // namespace
