// The field table and the read-out: every member of the state record has its row, the rows reach
// the record's bytes, and each kind of value reads back as the script prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/fields.h"
#include "core/hooks.h"
#include "core/state.h"
#include "engine/instrument.h"
#include "engine/readout.h"
#include "ui/screens.h"

namespace {

class FieldTable : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
};

std::size_t SizeOf(const StateField& field) {
    switch (field.width) {
    case FieldWidth::byte:
        return field.entries;
    case FieldWidth::word:
        return 4u * field.entries;
    case FieldWidth::screen:
        return sizeof(Screen);
    }
    return 0;
}

std::string Readout(std::string_view name) {
    char text[READOUT_TEXT_MAX];
    EXPECT_TRUE(ReadoutText(name, text)) << name;
    return text;
}

// A member added to the record without a row leaves a hole between the rows wider than the
// padding before the next member: the rows, in order of their place, must cover every byte but
// padding.
TEST_F(FieldTable, RowsCoverTheRecordButItsPadding) {
    std::vector<StateField> rows(StateFields().begin(), StateFields().end());
    std::sort(rows.begin(), rows.end(),
              [](const StateField& a, const StateField& b) { return a.offset < b.offset; });
    std::size_t end = 0;
    for (const StateField& row : rows) {
        const std::size_t align = row.width == FieldWidth::byte ? 1 : SizeOf(row) / row.entries;
        const std::size_t padded = (end + align - 1) / align * align;
        EXPECT_EQ(padded, row.offset) << row.name << " does not follow the member before it";
        end = row.offset + SizeOf(row);
    }
    EXPECT_EQ(sizeof(InstrumentState), (end + alignof(InstrumentState) - 1) /
                                           alignof(InstrumentState) * alignof(InstrumentState))
        << "a member after the last row has none";
}

TEST_F(FieldTable, NamesAreUniqueAndFound) {
    std::set<std::string_view> names;
    for (const StateField& row : StateFields()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_EQ(&row, StateFieldNamed(row.name));
    }
    EXPECT_EQ(nullptr, StateFieldNamed("rpm"));
    EXPECT_EQ(nullptr, StateFieldNamed(""));
}

// Each row reaches its own member: a value written through the table is the member's, and the
// member's value reads back through it.
TEST_F(FieldTable, RowsReachTheirMembers) {
    SetFieldEntry(*StateFieldNamed("HobbsHours"), 0, 10000);
    SetFieldEntry(*StateFieldNamed("Contrast"), 0, 57);
    SetFieldEntry(*StateFieldNamed("FlightLogMinutes"), 23, 59);
    SetFieldEntry(*StateFieldNamed("EditDigits"), 0, 9);
    EXPECT_EQ(10000u, State.HobbsHours);
    EXPECT_EQ(57, State.Contrast);
    EXPECT_EQ(59, State.FlightLogMinutes[23]);
    EXPECT_EQ(0, State.FlightLogMinutes[22]);
    EXPECT_EQ(9, State.EditDigits[0]);
    State.PeriodConstant = 187'500'000;
    State.FlightLogHours[5] = 7;
    EXPECT_EQ(187'500'000u, FieldEntry(*StateFieldNamed("PeriodConstant"), 0));
    EXPECT_EQ(7u, FieldEntry(*StateFieldNamed("FlightLogHours"), 5));
    SetFieldScreen(*StateFieldNamed("ReturnScreen"), ScreenContrast);
    EXPECT_EQ(ScreenContrast, State.ReturnScreen);
    State.CurrentScreen = ScreenMain;
    EXPECT_EQ(ScreenMain, FieldScreen(*StateFieldNamed("CurrentScreen")));
}

// A byte keeps the low eight bits, as the member's own assignment would.
TEST_F(FieldTable, AByteFieldKeepsItsWidth) {
    SetFieldEntry(*StateFieldNamed("Contrast"), 0, 300);
    EXPECT_EQ(44, State.Contrast);
    EXPECT_EQ(0, State.Backlight);  // the next member is untouched
}

// The ranges are the limits of the modules that write the fields; the period constant's are
// worked out from PUL/REV's.
TEST_F(FieldTable, RangesComeFromTheModulesLimits) {
    struct Case {
        const char* name;
        uint32_t low, high;
    };
    const Case cases[] = {
        {"PeriodConstant", 3125, 187'500'000},
        {"PulsePeriod", 0, 15625},
        {"SecondTicks", 0, 9},
        {"BlinkTicks", 0, 10},
        {"FlightHours", 0, 99},
        {"LandingCountdown", 0, 30},
        {"HobbsHours", 0, 10000},
        {"KeyStep", 1, 10},
        {"PulseCount", 0, 20000},
        {"FlightLogHours", 0, 255},
    };
    for (const Case& c : cases) {
        const FieldRange& range = StateFieldNamed(c.name)->range;
        EXPECT_EQ(c.low, range.low) << c.name;
        EXPECT_EQ(c.high, range.high) << c.name;
    }
}

TEST_F(FieldTable, ReadoutPrintsEachKindOfValue) {
    State.HobbsHours = 4'000'000'000u;
    State.CurrentScreen = ScreenHobbsMenu;
    State.EditDigits[5] = 9;
    EXPECT_EQ("4000000000", Readout("HobbsHours"));
    EXPECT_EQ("0", Readout("Rpm"));
    EXPECT_EQ("ScreenHobbsMenu", Readout("CurrentScreen"));
    EXPECT_EQ("none", Readout("ReturnScreen"));
    EXPECT_EQ("0,0,0,0,0,9", Readout("EditDigits"));
    EXPECT_EQ("off", Readout("Power"));
    EXPECT_EQ("maroon", Readout("Lamp"));
}

// The longest text, a flight log column of empty entries, fits whole.
TEST_F(FieldTable, AFullFlightLogColumnFits) {
    std::string expected = "255";
    for (int i = 1; i < FLIGHT_LOG_ENTRIES; ++i) expected += ",255";
    EXPECT_EQ(expected, Readout("FlightLogHours"));
}

// A routine outside the registry is not passed off as no screen.
void NotAScreen() {}

TEST_F(FieldTable, AScreenOutsideTheRegistryReadsUnknown) {
    State.ReturnScreen = NotAScreen;
    EXPECT_EQ("unknown", Readout("ReturnScreen"));
}

TEST_F(FieldTable, HookCountsReadFromProgramStart) {
    StoreSettings();
    ResetProgram();
    EXPECT_EQ("0", Readout("StoreSettings"));
    StoreSettings();
    StoreSettings();
    EXPECT_EQ("2", Readout("StoreSettings"));
    EXPECT_EQ("0", Readout("StoreHobbs"));
}

TEST_F(FieldTable, TheFrontEndsValuesFollowItsSlider) {
    MoveSlider(2250);
    EXPECT_EQ("2250", Readout("Label13"));
    MoveSlider(SLIDER_MAX + 1);  // kept within the slider's range
    EXPECT_EQ("20000", Readout("Label13"));
}

TEST_F(FieldTable, AnUnknownNameReadsNothing) {
    for (std::string_view name : {"rpm", "", "Lamp ", "HookCount", "StoreSetting"}) {
        char text[READOUT_TEXT_MAX] = "old";
        EXPECT_FALSE(IsReadoutName(name)) << name;
        EXPECT_FALSE(ReadoutText(name, text)) << name;
        EXPECT_STREQ("", text);
    }
    for (std::string_view name : {"Rpm", "Lamp", "Label13", "Power", "AlarmOutputOff"})
        EXPECT_TRUE(IsReadoutName(name)) << name;
}

}  // namespace
