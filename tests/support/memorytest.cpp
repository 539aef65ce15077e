// The memory's shared fixture: the section contents named once for both test files.
#include "tests/support/memorytest.h"

#include "core/fields.h"
#include "core/state.h"
#include "engine/instrument.h"

namespace {

// The names are looked up in the field table by Rows, and their order is the order in which
// SectionValues reports entries; a name the table lacks fails the test rather than being skipped
// silently.
constexpr std::string_view SETTINGS[] = {
    "HourFractionDecimal", "HobbsRpm",   "FlightAutoDetect", "TakeoffRpm",
    "DisplayPercent",      "ScaleRpm",   "AlarmRpm",         "AlarmEnabled",
    "PulsesPerRev100",     "PeriodMode", "FullScaleRpm",     "Contrast",
    "Backlight",
};
constexpr std::string_view HOBBS[] = {"HobbsSeconds", "HobbsMinutes", "HobbsHours",
                                      "MaintMinutes", "MaintHours",   "HobbsCode"};
constexpr std::string_view FLIGHT_LOG[] = {"FlightLogHours", "FlightLogMinutes"};
constexpr std::string_view PEAK[] = {"MaxRpm"};

// Each row of the section, failing the test for a name the field table lacks.
std::vector<const StateField*> Rows(MemorySection section) {
    std::vector<const StateField*> rows;
    for (std::string_view name : MemorySectionFields(section)) {
        const StateField* row = StateFieldNamed(name);
        // EXPECT_NE does not stop the test, so the remaining names are still looked up and only
        // the missing row is left out.
        EXPECT_NE(nullptr, row) << name;
        if (row) rows.push_back(row);
    }
    return rows;
}

}  // namespace

// Each array converts to a span of its full length, so adding a name to an array is enough to add
// it to its section.
std::span<const std::string_view> MemorySectionFields(MemorySection section) {
    switch (section) {
    case MemorySection::settings:
        return SETTINGS;
    case MemorySection::hobbs:
        return HOBBS;
    case MemorySection::flightLog:
        return FLIGHT_LOG;
    case MemorySection::peak:
        return PEAK;
    }
    // This is reached only for a value outside the four cases; the empty span gives no rows, so
    // setting, reading and scrambling then do nothing.
    return {};
}

void MemoryTest::SetUp() {
    ResetProgram();
    PowerOnReset();
}

// A field with several entries gets the same end in every entry, since the range belongs to the
// field, not to the entry.
void MemoryTest::SetSectionTo(MemorySection section, RangeEnd end) {
    for (const StateField* row : Rows(section))
        for (std::size_t entry = 0; entry < row->entries; ++entry)
            SetFieldEntry(*row, entry, end == RangeEnd::low ? row->range.low : row->range.high);
}

// Entries are flattened row by row: a field with three entries adds three consecutive values, so
// two reads compare position by position.
std::vector<uint32_t> MemoryTest::SectionValues(MemorySection section) {
    std::vector<uint32_t> values;
    for (const StateField* row : Rows(section))
        for (std::size_t entry = 0; entry < row->entries; ++entry)
            values.push_back(FieldEntry(*row, entry));
    return values;
}

// UINT32_MAX is written whatever the field's range, so a load that skips an entry leaves a value
// no range check would accept.
void MemoryTest::Scramble(MemorySection section) {
    for (const StateField* row : Rows(section))
        for (std::size_t entry = 0; entry < row->entries; ++entry)
            SetFieldEntry(*row, entry, UINT32_MAX);
}
