// The memory's record: what each section holds and gives back, its bytes, and every way bytes can
// fail to be a memory.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "engine/memory.h"
#include "tests/support/memorytest.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const MemoryImage& image) {
    return Bytes(image.bytes, image.bytes + MEMORY_BYTES);
}

MemoryImage Taken(std::initializer_list<MemorySection> sections) {
    MemoryImage image = EmptyMemory();
    MemoryFault refusal;
    for (MemorySection section : sections)
        EXPECT_NE(MemoryChange::refused, TakeSection(image, section, refusal))
            << MemorySectionName(section);
    return image;
}

MemoryImage TakenAll() {
    return Taken({MemorySection::settings, MemorySection::hobbs, MemorySection::flightLog,
                  MemorySection::peak});
}

MemoryFault Decode(const Bytes& bytes) {
    MemoryImage image = EmptyMemory();
    return DecodeMemory(bytes.data(), bytes.size(), image);
}

// The checksum as a writer seals it, after the bytes behind the header were changed on purpose.
void Reseal(Bytes& bytes) {
    const uint32_t crc = MemoryChecksum(bytes.data() + 10, MEMORY_BYTES - 10);
    for (int i = 0; i < 4; ++i) bytes[6 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

void PutWord(Bytes& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::string Hex(const Bytes& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0x0F];
    }
    return text;
}

using MemoryRecord = MemoryTest;

TEST(MemoryChecksum, IsTheCrc32OfZipAndPng) {
    const auto* text = reinterpret_cast<const uint8_t*>("123456789");
    EXPECT_EQ(0xCBF43926u, MemoryChecksum(text, 9));
    EXPECT_EQ(0x00000000u, MemoryChecksum(text, 0));
}

// The bytes as the format description gives them, the checksum worked out apart from this code.
TEST_F(MemoryRecord, EmptyMemoryIsTheHeaderAndFourUnstoredSections) {
    const MemoryImage image = EmptyMemory();
    Bytes expected = {'T', 'Q', '5', 'M', 0x01, 0x00, 0x36, 0xd3, 0xcb, 0x02};
    expected.resize(MEMORY_BYTES, 0);
    EXPECT_EQ(Hex(expected), Hex(BytesOf(image)));
    for (MemorySection section : ALL_MEMORY_SECTIONS)
        EXPECT_FALSE(SectionStored(image, section)) << MemorySectionName(section);
}

// After "ON" with nothing flown: every number little-endian at its offset, the flight log's
// hours all empty (255), the checksum worked out apart from this code.
TEST_F(MemoryRecord, FactoryMemoryHasEveryFieldAtItsOffset) {
    // clang-format off
    const std::string expected =
        "5451354d" "0100" "93c6590a"                                    // header
        "01" "00" "10270000" "01" "10270000" "01" "a8610000" "c8af0000"  // settings
        "01" "58020000" "00" "50c30000" "25" "01"                       //
        "01" "00" "00" "00000000" "00" "00000000" "00000000"            // Hobbs
        "01" + std::string(48, 'f') + std::string(48, '0') +            // flight log
        "01" "00000000";                                                // peak
    // clang-format on
    EXPECT_EQ(expected, Hex(BytesOf(TakenAll())));
}

TEST_F(MemoryRecord, NumbersAreLittleEndianWithAllFourBytes) {
    State.AlarmRpm = 100000;   // 0x000186a0: beyond 16 bits
    State.HobbsHours = 10000;  // 0x00002710
    State.HobbsCode = 9999;    // 0x0000270f
    State.MaxRpm = 0x00012345;
    const Bytes bytes = BytesOf(TakenAll());
    EXPECT_EQ("a0860100", Hex(Bytes(bytes.begin() + 26, bytes.begin() + 30)));
    EXPECT_EQ("10270000", Hex(Bytes(bytes.begin() + 45, bytes.begin() + 49)));
    EXPECT_EQ("0f270000", Hex(Bytes(bytes.begin() + 54, bytes.begin() + 58)));
    EXPECT_EQ("45230100", Hex(Bytes(bytes.begin() + 108, bytes.begin() + 112)));
}

// Every section, at both ends of every field's range, through the bytes and back into a record
// that held something else.
TEST_F(MemoryRecord, EverySectionComesBackAtBothEndsOfItsRanges) {
    for (MemorySection section : ALL_MEMORY_SECTIONS) {
        for (RangeEnd end : {RangeEnd::low, RangeEnd::high}) {
            SCOPED_TRACE(std::string(MemorySectionName(section)) +
                         (end == RangeEnd::low ? " low" : " high"));
            SetSectionTo(section, end);
            const std::vector<uint32_t> saved = SectionValues(section);
            const MemoryImage image = Taken({section});

            MemoryImage read = EmptyMemory();
            ASSERT_EQ(MemoryFaultKind::none, DecodeMemory(image.bytes, MEMORY_BYTES, read).kind);
            Scramble(section);
            EXPECT_TRUE(LoadSection(read, section));
            EXPECT_EQ(saved, SectionValues(section));
        }
    }
}

// What each hook stores is what the section holds, and nothing of the other sections.
TEST_F(MemoryRecord, ASectionTakesOnlyItsOwnFields) {
    SetSectionTo(MemorySection::settings, RangeEnd::high);
    SetSectionTo(MemorySection::hobbs, RangeEnd::high);
    const MemoryImage image = Taken({MemorySection::hobbs});
    const std::vector<uint32_t> hobbs = SectionValues(MemorySection::hobbs);
    SetSectionTo(MemorySection::settings, RangeEnd::low);
    SetSectionTo(MemorySection::hobbs, RangeEnd::low);
    const std::vector<uint32_t> settings = SectionValues(MemorySection::settings);

    EXPECT_FALSE(LoadSection(image, MemorySection::settings));
    EXPECT_TRUE(LoadSection(image, MemorySection::hobbs));
    EXPECT_EQ(settings, SectionValues(MemorySection::settings));
    EXPECT_EQ(hobbs, SectionValues(MemorySection::hobbs));
}

// A memory that holds nothing yet behaves as no memory: loading changes nothing.
TEST_F(MemoryRecord, ASectionNeverStoredIsNotLoaded) {
    const MemoryImage image = EmptyMemory();
    for (MemorySection section : ALL_MEMORY_SECTIONS) {
        Scramble(section);
        const std::vector<uint32_t> before = SectionValues(section);
        EXPECT_FALSE(LoadSection(image, section)) << MemorySectionName(section);
        EXPECT_EQ(before, SectionValues(section)) << MemorySectionName(section);
    }
}

TEST_F(MemoryRecord, OnlyAChangeAsksForAWrite) {
    MemoryImage image = EmptyMemory();
    MemoryFault refusal;
    EXPECT_EQ(MemoryChange::changed, TakeSection(image, MemorySection::peak, refusal));
    const Bytes first = BytesOf(image);
    EXPECT_EQ(MemoryChange::unchanged, TakeSection(image, MemorySection::peak, refusal));
    EXPECT_EQ(first, BytesOf(image));

    // The same values taken into a section never stored still mark it stored: a change.
    State.HobbsHours = 0;
    EXPECT_EQ(MemoryChange::changed, TakeSection(image, MemorySection::hobbs, refusal));
    EXPECT_EQ(MemoryChange::unchanged, TakeSection(image, MemorySection::hobbs, refusal));

    // A change in the last byte of the last entry of the log is a change.
    EXPECT_EQ(MemoryChange::changed, TakeSection(image, MemorySection::flightLog, refusal));
    State.FlightLogMinutes[FLIGHT_LOG_ENTRIES - 1] = 1;
    EXPECT_EQ(MemoryChange::changed, TakeSection(image, MemorySection::flightLog, refusal));
    EXPECT_EQ(MemoryFaultKind::none, refusal.kind);
}

// Every change leaves the image sealed: its bytes decode as they are.
TEST_F(MemoryRecord, EveryChangeLeavesTheImageReadyToWrite) {
    MemoryImage image = EmptyMemory();
    MemoryFault refusal;
    for (MemorySection section : ALL_MEMORY_SECTIONS) {
        SetSectionTo(section, RangeEnd::high);
        ASSERT_EQ(MemoryChange::changed, TakeSection(image, section, refusal));
        MemoryImage read = EmptyMemory();
        EXPECT_EQ(MemoryFaultKind::none, DecodeMemory(image.bytes, MEMORY_BYTES, read).kind);
        EXPECT_EQ(BytesOf(image), BytesOf(read));
    }
}

// Before the first "ON" the settings are still 0: such a memory would be refused when read, so
// it is never written, and the image keeps what it had.
TEST_F(MemoryRecord, AValueOutsideItsRangeIsNeverTaken) {
    MemoryImage image = TakenAll();
    const Bytes before = BytesOf(image);
    State = ProgramStartState();
    MemoryFault refusal;
    EXPECT_EQ(MemoryChange::refused, TakeSection(image, MemorySection::settings, refusal));
    EXPECT_EQ(MemoryFaultKind::outOfRange, refusal.kind);
    EXPECT_EQ("HobbsRpm", refusal.field);
    EXPECT_EQ(0u, refusal.value);
    EXPECT_EQ(1000u, refusal.low);
    EXPECT_EQ(99500u, refusal.high);

    State.HobbsMinutes = 60;
    EXPECT_EQ(MemoryChange::refused, TakeSection(image, MemorySection::hobbs, refusal));
    EXPECT_EQ("HobbsMinutes", refusal.field);
    EXPECT_EQ(before, BytesOf(image));
}

TEST(MemorySectionOf, EveryStoreHookHasItsSectionAndNoOtherHookHasOne) {
    struct Case {
        Hook hook;
        bool stores;
        MemorySection section;
    };
    const Case cases[] = {
        {Hook::StoreSettings, true, MemorySection::settings},
        {Hook::StoreHobbs, true, MemorySection::hobbs},
        {Hook::StoreFlightRecord, true, MemorySection::flightLog},
        {Hook::EraseFlightLog, true, MemorySection::flightLog},
        {Hook::StoreMaxRpm, true, MemorySection::peak},
        {Hook::ApplyContrast, false, {}},
        {Hook::BacklightOn, false, {}},
        {Hook::BacklightOff, false, {}},
        {Hook::AlarmOutputOn, false, {}},
        {Hook::AlarmOutputOff, false, {}},
    };
    ASSERT_EQ(HOOK_COUNT, std::size(cases));
    for (const Case& c : cases) {
        MemorySection section = MemorySection::peak;
        EXPECT_EQ(c.stores, MemorySectionOf(c.hook, section)) << HookName(c.hook);
        if (c.stores) {
            EXPECT_EQ(c.section, section) << HookName(c.hook);
        }
    }
}

// --- Bytes that are not a memory: each fault named, the image left as it was.

struct FaultCase {
    const char* what;
    void (*damage)(Bytes& bytes);
    MemoryFaultKind kind;
    uint32_t value;
    uint32_t expected;
};

const FaultCase FAULTS[] = {
    {"an empty file", [](Bytes& b) { b.clear(); }, MemoryFaultKind::truncated, 0, MEMORY_BYTES},
    {"three bytes of the magic", [](Bytes& b) { b.resize(3); }, MemoryFaultKind::truncated, 3,
     MEMORY_BYTES},
    {"the magic alone", [](Bytes& b) { b.resize(4); }, MemoryFaultKind::truncated, 4, MEMORY_BYTES},
    {"another file", [](Bytes& b) { b[0] = 0x89; }, MemoryFaultKind::badMagic, 0, 0},
    {"a short other file",
     [](Bytes& b) {
         b = {'{', '}', '\n', ' '};
     },
     MemoryFaultKind::badMagic, 0, 0},
    {"version 2", [](Bytes& b) { b[4] = 2; }, MemoryFaultKind::unknownVersion, 2, 1},
    {"version 0", [](Bytes& b) { b[4] = 0; }, MemoryFaultKind::unknownVersion, 0, 1},
    {"version 257: the high byte counts", [](Bytes& b) { b[5] = 1; },
     MemoryFaultKind::unknownVersion, 257, 1},
    {"cut in the header", [](Bytes& b) { b.resize(8); }, MemoryFaultKind::truncated, 8,
     MEMORY_BYTES},
    {"cut one byte short", [](Bytes& b) { b.pop_back(); }, MemoryFaultKind::truncated,
     MEMORY_BYTES - 1, MEMORY_BYTES},
    {"one byte too many", [](Bytes& b) { b.push_back(0); }, MemoryFaultKind::tooLong,
     MEMORY_BYTES + 1, MEMORY_BYTES},
    {"a settings mark of 2",
     [](Bytes& b) {
         b[10] = 2;
         Reseal(b);
     },
     MemoryFaultKind::badMark, 2, 0},
    {"a peak mark of 255",
     [](Bytes& b) {
         b[107] = 255;
         Reseal(b);
     },
     MemoryFaultKind::badMark, 255, 0},
};

TEST_F(MemoryRecord, EveryFaultOfTheBytesIsNamed) {
    const Bytes good = BytesOf(TakenAll());
    for (const FaultCase& c : FAULTS) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good;
        c.damage(bytes);
        MemoryImage image = EmptyMemory();
        const MemoryFault fault = DecodeMemory(bytes.data(), bytes.size(), image);
        EXPECT_EQ(c.kind, fault.kind);
        if (c.kind != MemoryFaultKind::badMagic) {
            EXPECT_EQ(c.value, fault.value);
        }
        if (c.kind != MemoryFaultKind::badMark) {
            EXPECT_EQ(c.expected, fault.expected);
        }
        EXPECT_EQ(BytesOf(EmptyMemory()), BytesOf(image)) << "the image changed";
    }
}

TEST_F(MemoryRecord, AWrongChecksumSaysBothChecksums) {
    Bytes bytes = BytesOf(TakenAll());
    bytes[60] ^= 0x01;
    const MemoryFault fault = Decode(bytes);
    EXPECT_EQ(MemoryFaultKind::wrongChecksum, fault.kind);
    EXPECT_EQ(0x0a59c693u, fault.value);
    EXPECT_EQ(MemoryChecksum(bytes.data() + 10, MEMORY_BYTES - 10), fault.expected);
    EXPECT_NE(fault.value, fault.expected);
}

// CRC-32 finds every error within 32 bits in a row: every single bit flipped behind the header.
TEST_F(MemoryRecord, EveryFlippedBitIsCaught) {
    const Bytes good = BytesOf(TakenAll());
    for (std::size_t at = 10; at < MEMORY_BYTES; ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes bytes = good;
            bytes[at] ^= static_cast<uint8_t>(1u << bit);
            EXPECT_EQ(MemoryFaultKind::wrongChecksum, Decode(bytes).kind)
                << "byte " << at << " bit " << bit;
        }
    }
}

// A write torn part way: the start of the new record over the rest of the old one, or over the
// zeros of a block the file system allocated but never filled. Each is caught.
TEST_F(MemoryRecord, EveryTornWriteIsCaught) {
    const Bytes before = BytesOf(TakenAll());
    SetSectionTo(MemorySection::settings, RangeEnd::high);
    SetSectionTo(MemorySection::hobbs, RangeEnd::high);
    SetSectionTo(MemorySection::flightLog, RangeEnd::low);
    SetSectionTo(MemorySection::peak, RangeEnd::high);
    const Bytes after = BytesOf(TakenAll());
    int torn = 0;
    for (std::size_t cut = 1; cut < MEMORY_BYTES; ++cut) {
        for (const Bytes* tail : {&before, static_cast<const Bytes*>(nullptr)}) {
            Bytes bytes(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(cut));
            for (std::size_t i = cut; i < MEMORY_BYTES; ++i) bytes.push_back(tail ? (*tail)[i] : 0);
            if (bytes == after || bytes == before) continue;  // the same record, nothing torn
            ++torn;
            EXPECT_NE(MemoryFaultKind::none, Decode(bytes).kind)
                << "cut at " << cut << (tail ? " over the old record" : " over zeros");
        }
    }
    EXPECT_GT(torn, 150);
}

struct RangeCase {
    const char* field;
    std::size_t at;  // of the value in the record
    int width;
    uint32_t value;
    MemorySection section;
    uint8_t entry;
    bool secret;
    uint32_t low;
    uint32_t high;
};

// One value out of range per kind of field, each with a checksum that fits, so only the range
// can catch it.
const RangeCase RANGES[] = {
    {"HourFractionDecimal", 11, 1, 2, MemorySection::settings, 0, false, 0, 1},  // a flag
    {"HobbsRpm", 12, 4, 0, MemorySection::settings, 0, false, 1000, 99500},      // 0 before "ON"
    {"TakeoffRpm", 17, 4, 99501, MemorySection::settings, 0, false, 1000, 99500},
    {"ScaleRpm", 22, 4, 999, MemorySection::settings, 0, false, 1000, 100000},
    // 1000 once the upper bytes are dropped: all four bytes are read
    {"AlarmRpm", 26, 4, 0x010003E8, MemorySection::settings, 0, false, 1000, 100000},
    {"PulsesPerRev100", 31, 4, 50001, MemorySection::settings, 0, false, 1, 50000},
    {"Contrast", 40, 1, 58, MemorySection::settings, 0, false, 0, 57},  // a byte setting
    {"Backlight", 41, 1, 255, MemorySection::settings, 0, false, 0, 1},
    {"HobbsSeconds", 43, 1, 60, MemorySection::hobbs, 0, false, 0, 59},
    {"HobbsMinutes", 44, 1, 60, MemorySection::hobbs, 0, false, 0, 59},
    {"HobbsHours", 45, 4, 10001, MemorySection::hobbs, 0, false, 0, 10000},
    {"HobbsHours", 45, 4, 0x00012710, MemorySection::hobbs, 0, false, 0, 10000},
    {"MaintMinutes", 49, 1, 99, MemorySection::hobbs, 0, false, 0, 59},
    {"MaintHours", 50, 4, 1000, MemorySection::hobbs, 0, false, 0, 999},
    {"HobbsCode", 54, 4, 10000, MemorySection::hobbs, 0, true, 0, 9999},  // the value is secret
    {"FlightLogMinutes", 83, 1, 60, MemorySection::flightLog, 0, false, 0, 59},  // a list
    {"FlightLogMinutes", 106, 1, 255, MemorySection::flightLog, 23, false, 0, 59},
    {"MaxRpm", 108, 4, 100001, MemorySection::peak, 0, false, 0, 100000},
    {"MaxRpm", 108, 4, UINT32_MAX, MemorySection::peak, 0, false, 0, 100000},
};

TEST_F(MemoryRecord, AValueOutsideItsFieldsRangeIsNamed) {
    const Bytes good = BytesOf(TakenAll());
    for (const RangeCase& c : RANGES) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
        Bytes bytes = good;
        if (c.width == 1)
            bytes[c.at] = static_cast<uint8_t>(c.value);
        else
            PutWord(bytes, c.at, c.value);
        Reseal(bytes);
        MemoryImage image = EmptyMemory();
        const MemoryFault fault = DecodeMemory(bytes.data(), bytes.size(), image);
        EXPECT_EQ(MemoryFaultKind::outOfRange, fault.kind);
        EXPECT_EQ(c.field, fault.field);
        EXPECT_EQ(c.section, fault.section);
        EXPECT_EQ(c.entry, fault.entry);
        EXPECT_EQ(c.secret, fault.secret);
        EXPECT_EQ(c.value, fault.value);
        EXPECT_EQ(c.low, fault.low);
        EXPECT_EQ(c.high, fault.high);
        EXPECT_EQ(BytesOf(EmptyMemory()), BytesOf(image)) << "the image changed";
    }
}

// Only a stored section's values are checked: an empty section's bytes are never loaded. Its
// bytes are still covered by the checksum.
TEST_F(MemoryRecord, AnEmptySectionsBytesAreNotLoadedOrRangeChecked) {
    Bytes bytes = BytesOf(EmptyMemory());
    PutWord(bytes, 45, 20000);  // HobbsHours beyond its range in the unstored Hobbs section
    Reseal(bytes);
    MemoryImage image = EmptyMemory();
    ASSERT_EQ(MemoryFaultKind::none, DecodeMemory(bytes.data(), bytes.size(), image).kind);
    State.HobbsHours = 7;
    EXPECT_FALSE(LoadSection(image, MemorySection::hobbs));
    EXPECT_EQ(7u, State.HobbsHours);
}

// The widths at their limits: a byte entry holds 255, a word beyond 16 and 24 bits, and the load
// writes each to its member without touching the member beside it.
TEST_F(MemoryRecord, LoadsKeepToEachMembersWidth) {
    State.FlightLogHours[FLIGHT_LOG_ENTRIES - 1] = FLIGHT_LOG_EMPTY_HOURS;
    State.FlightLogMinutes[0] = 59;
    State.MaxRpm = 100000;
    State.HobbsHours = 10000;
    State.MaintMinutes = 59;
    const MemoryImage image = TakenAll();
    Scramble(MemorySection::flightLog);
    Scramble(MemorySection::peak);
    Scramble(MemorySection::hobbs);
    State.AlarmActive = 1;  // the member after MaxRpm
    EXPECT_TRUE(LoadSection(image, MemorySection::flightLog));
    EXPECT_TRUE(LoadSection(image, MemorySection::peak));
    EXPECT_TRUE(LoadSection(image, MemorySection::hobbs));
    EXPECT_EQ(FLIGHT_LOG_EMPTY_HOURS, State.FlightLogHours[FLIGHT_LOG_ENTRIES - 1]);
    EXPECT_EQ(59, State.FlightLogMinutes[0]);
    EXPECT_EQ(100000u, State.MaxRpm);
    EXPECT_EQ(10000u, State.HobbsHours);
    EXPECT_EQ(59, State.MaintMinutes);
    EXPECT_EQ(1, State.AlarmActive);
}

// --- The store behind the hooks, over a medium.

// A medium that writes nothing and can be told to fail, counting what it was asked to do.
class TestMedium final : public MemoryStore {
public:
    void Begin(const MemoryImage& read) { Start(read); }
    bool fails = false;
    int attempts = 0;
    int refusals = 0;
    Bytes written;

private:
    bool Write(const MemoryImage& record) override {
        ++attempts;
        if (!fails) written = BytesOf(record);
        return !fails;
    }
    void Refused() override { ++refusals; }
};

using MemoryStoreTest = MemoryTest;

TEST_F(MemoryStoreTest, AMediumNotStartedIsOff) {
    TestMedium memory;
    EXPECT_FALSE(memory.On());
    EXPECT_EQ(MemorySaved::off, memory.Saved(MemorySection::settings));
    EXPECT_FALSE(memory.Load(MemorySection::settings));
    EXPECT_EQ(0, memory.attempts);
    EXPECT_EQ(0u, memory.Saves());
}

TEST_F(MemoryStoreTest, OnlyAChangeReachesTheMediumAndItGetsTheWholeRecord) {
    TestMedium memory;
    memory.Begin(EmptyMemory());
    EXPECT_EQ(MemorySaved::written, memory.Saved(MemorySection::settings));
    EXPECT_EQ(MemorySaved::unchanged, memory.Saved(MemorySection::settings));
    EXPECT_EQ(BytesOf(memory.Image()), memory.written);
    State.Contrast = 12;
    EXPECT_EQ(MemorySaved::written, memory.Saved(MemorySection::settings));
    EXPECT_EQ(2, memory.attempts);
    EXPECT_EQ(2u, memory.Writes());
    EXPECT_EQ(3u, memory.Saves());

    MemoryImage read = EmptyMemory();
    ASSERT_EQ(MemoryFaultKind::none,
              DecodeMemory(memory.written.data(), memory.written.size(), read).kind);
    State.Contrast = 0;
    EXPECT_TRUE(LoadSection(read, MemorySection::settings));
    EXPECT_EQ(12, State.Contrast);
}

TEST_F(MemoryStoreTest, AStartedStoreLoadsWhatTheMediumRead) {
    State.HobbsHours = 321;
    const MemoryImage read = Taken({MemorySection::hobbs});
    State.HobbsHours = 0;
    TestMedium memory;
    memory.Begin(read);
    EXPECT_TRUE(memory.Load(MemorySection::hobbs));
    EXPECT_EQ(321u, State.HobbsHours);
    EXPECT_FALSE(memory.Load(MemorySection::flightLog));
    EXPECT_EQ(MemorySaved::unchanged, memory.Saved(MemorySection::hobbs));
}

TEST_F(MemoryStoreTest, AFailedWriteSwitchesTheStoreOffForGood) {
    TestMedium memory;
    memory.Begin(EmptyMemory());
    memory.fails = true;
    EXPECT_EQ(MemorySaved::failed, memory.Saved(MemorySection::peak));
    EXPECT_FALSE(memory.On());
    memory.fails = false;
    State.MaxRpm = 5;
    EXPECT_EQ(MemorySaved::off, memory.Saved(MemorySection::peak));
    EXPECT_EQ(MemorySaved::off, memory.Saved(MemorySection::hobbs));
    EXPECT_EQ(1, memory.attempts);
    EXPECT_EQ(0u, memory.Writes());
    EXPECT_FALSE(memory.Load(MemorySection::peak));
}

TEST_F(MemoryStoreTest, ARefusedStoreIsNamedAndTheStoreGoesOn) {
    TestMedium memory;
    memory.Begin(EmptyMemory());
    State.MaintHours = 1000;
    EXPECT_EQ(MemorySaved::refused, memory.Saved(MemorySection::hobbs));
    EXPECT_EQ(1, memory.refusals);
    EXPECT_EQ("MaintHours", memory.Refusal().field);
    EXPECT_EQ(MemorySaved::written, memory.Saved(MemorySection::peak));
    EXPECT_EQ("MaintHours", memory.Refusal().field) << "a later store keeps the refusal";
    EXPECT_TRUE(memory.On());
    EXPECT_FALSE(memory.Load(MemorySection::hobbs));
}

// A whole record handed over from another store: written only when it differs, loaded from then
// on, and not taken at all by a store that is off; a failed write switches the store off.
TEST_F(MemoryStoreTest, AWholeRecordReplacesTheOneHeldWhenItDiffers) {
    State.HobbsHours = 77;
    const MemoryImage record = Taken({MemorySection::hobbs});
    State.HobbsHours = 0;
    TestMedium memory;
    EXPECT_EQ(MemorySaved::off, memory.Replace(record));
    memory.Begin(EmptyMemory());
    EXPECT_EQ(MemorySaved::unchanged, memory.Replace(EmptyMemory()));
    EXPECT_EQ(0, memory.attempts);
    EXPECT_EQ(MemorySaved::written, memory.Replace(record));
    EXPECT_EQ(BytesOf(record), memory.written);
    EXPECT_EQ(BytesOf(record), BytesOf(memory.Image()));
    EXPECT_EQ(1u, memory.Writes());
    EXPECT_EQ(MemorySaved::unchanged, memory.Replace(record));
    EXPECT_TRUE(memory.Load(MemorySection::hobbs));
    EXPECT_EQ(77u, State.HobbsHours);

    memory.fails = true;
    EXPECT_EQ(MemorySaved::failed, memory.Replace(EmptyMemory()));
    EXPECT_FALSE(memory.On());
    EXPECT_EQ(2, memory.attempts);
}

// The board's memory: on from the start, every store kept in RAM for the run.
TEST_F(MemoryStoreTest, TheBoardsMemoryKeepsEveryStoreInRam) {
    RamMemory memory;
    EXPECT_TRUE(memory.On());
    for (MemorySection section : ALL_MEMORY_SECTIONS) {
        EXPECT_FALSE(memory.Load(section));
        SetSectionTo(section, RangeEnd::high);
        EXPECT_EQ(MemorySaved::written, memory.Saved(section));
    }
    const MemoryImage image = TakenAll();
    EXPECT_EQ(BytesOf(image), BytesOf(memory.Image()));
    EXPECT_EQ(MEMORY_BYTES, sizeof(MemoryImage));
}

// Started from the record the board was handed, it loads that record's sections.
TEST_F(MemoryStoreTest, TheBoardsMemoryStartsFromTheRecordItWasHanded) {
    SetSectionTo(MemorySection::flightLog, RangeEnd::high);
    const std::vector<uint32_t> log = SectionValues(MemorySection::flightLog);
    const MemoryImage record = Taken({MemorySection::flightLog});
    Scramble(MemorySection::flightLog);
    RamMemory memory;
    memory.StartFrom(record);
    EXPECT_TRUE(memory.On());
    EXPECT_TRUE(memory.Load(MemorySection::flightLog));
    EXPECT_EQ(log, SectionValues(MemorySection::flightLog));
    EXPECT_FALSE(memory.Load(MemorySection::settings));
    EXPECT_EQ(BytesOf(record), BytesOf(memory.Image()));
}

}  // namespace
